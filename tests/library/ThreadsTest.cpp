// Separate objects on separate threads. `make threads` runs this under ThreadSanitizer.
#include <algorithm>
#include <array>
#include <thread>

#include "tests/library/AllSubjects.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

/// One thread's objects and what it made of them. They are clones, so they share their texts with the others'.
struct Worker {
  void Run() {
    for (std::size_t index = 0; index < objects.size(); ++index) {
      Subject const& subject = AllSubjects()[index];
      Subject::Object const object = std::move(objects[index]);
      Item const item = MakeItem(0);
      Z_Archive archive;
      if (subject.store) subject.store(*object, archive);
      if (subject.store && subject.load) subject.load(*subject.blank(), archive);
      records.emplace_back(archive.Bytes().begin(), archive.Bytes().end());
      if (subject.write && subject.write(*object, item.get()) && subject.read)
        subject.read(*subject.blank(), item.get());
      keys.push_back(Z_ZidFactory::GetNewZid());
    }
  }

  std::vector<Subject::Object> objects;
  std::vector<Bytes> records;
  std::vector<Z_ID> keys;
};

TEST(Threads, GetTheSameRecordsAndDistinctKeys) {
  std::array<Worker, 4> workers;
  for (Subject const& subject : AllSubjects()) {
    Subject::Object const filled = subject.filled();
    for (Worker& worker : workers) worker.objects.emplace_back(filled->Clone());
  }
  std::vector<std::jthread> threads;
  for (Worker& worker : workers) threads.emplace_back([&worker] { worker.Run(); });
  threads.clear();

  std::vector<Z_ID> keys;
  for (Worker const& worker : workers) {
    EXPECT_EQ(worker.records, workers[0].records);
    keys.insert(keys.end(), worker.keys.begin(), worker.keys.end());
  }
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

}  // namespace
}  // namespace test
