#include "runtime/ZList.h"

#include <algorithm>
#include <utility>

#include "runtime/ZError.h"

Z_List::Z_List(Z_List const& other)
    : Z_RefBasis(other),
      m_Slots(other.CopySlots(other.m_Deep)),
      m_SortTyp(other.m_SortTyp),
      m_Deep(other.m_Deep),
      m_MultiTyp(other.m_MultiTyp) {}

Z_List::Z_List(Z_List&& other) noexcept
    : m_Slots(std::exchange(other.m_Slots, {})),
      m_SortTyp(other.m_SortTyp),
      m_Deep(other.m_Deep),
      m_MultiTyp(other.m_MultiTyp) {}

Z_List& Z_List::operator=(Z_List const& other) {
  if (this == &other) return *this;
  // The source may lie inside an element that is about to go.
  bool const deep = other.m_Deep;
  std::vector<void*> slots = other.CopySlots(deep);
  m_SortTyp = other.m_SortTyp;
  m_MultiTyp = other.m_MultiTyp;
  ReplaceSlots(std::move(slots));
  m_Deep = deep;
  return *this;
}

Z_List& Z_List::operator=(Z_List&& other) noexcept {
  bool const deep = other.m_Deep;
  m_SortTyp = other.m_SortTyp;
  m_MultiTyp = other.m_MultiTyp;
  ReplaceSlots(std::exchange(other.m_Slots, {}));
  m_Deep = deep;
  return *this;
}

void Z_List::SetMemoryTo(int count) {
  if (count > 0) m_Slots.reserve(static_cast<std::size_t>(count));
}

void* Z_List::pNextV(Z_ListPos& pos) const {
  pos = Z_ListPos(std::clamp(pos.GetIndex(), -1, Anzahl() - 1) + 1);
  return pCurrV(pos);
}

void* Z_List::pPrevV(Z_ListPos& pos) const {
  pos = Z_ListPos((IsValid(pos) ? pos.GetIndex() : Anzahl()) - 1);
  return pCurrV(pos);
}

void* Z_List::pCycleFV(Z_ListPos& pos) const {
  if (pos.GetIndex() >= Anzahl() - 1) Reset(pos);
  return pNextV(pos);
}

void* Z_List::pCycleBV(Z_ListPos& pos) const {
  if (pos.GetIndex() == 0) Reset(pos);
  return pPrevV(pos);
}

Z_ListPos Z_List::InsertAfterV(Z_ListPos const& pos, void* element) {
  return Insert(std::min(pos.GetIndex(), Anzahl()) + 1, element);
}

Z_ListPos Z_List::AddSortiertV(void* element) {
  int low = 0;
  for (int high = Anzahl(); low < high;) {
    int const middle = low + (high - low) / 2;
    if (CompareElements(pElementV(middle), element) > ORD_Equal) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return Insert(low, element);
}

void Z_List::AddListSortiertV(Z_List const& other) {
  std::vector<void*> const sources = other.m_Slots;  // `other` may be this list
  for (void* source : sources) {
    if (void* element = m_Deep ? other.CopyElement(source) : source) AddSortiertV(element);
  }
}

bool Z_List::UpdateAtV(Z_ListPos const& pos, void* element) {
  if (!IsValid(pos)) return false;
  void* replaced = std::exchange(m_Slots.begin()[pos.GetIndex()], element);
  if (replaced != element) Discard(replaced);
  return true;
}

bool Z_List::UpdateAtGrowV(Z_ListPos const& pos, void* element) {
  if (pos.GetIndex() >= Anzahl()) {
    std::size_t const count = static_cast<std::size_t>(pos.GetIndex()) + 1;
    MakeRoom(count, element);
    m_Slots.resize(count);
  }
  return UpdateAtV(pos, element);
}

void Z_List::SwapElements(Z_ListPos first, Z_ListPos second) {
  if (IsValid(first) && IsValid(second))
    std::iter_swap(m_Slots.begin() + first.GetIndex(), m_Slots.begin() + second.GetIndex());
}

void Z_List::RemoveAll() { ReplaceSlots({}); }

void* Z_List::ExtractAliveAtV(Z_ListPos const& pos) {
  if (!IsValid(pos)) return nullptr;
  void* element = pCurrV(pos);
  m_Slots.erase(m_Slots.begin() + pos.GetIndex());
  return element;
}

void Z_List::Sort(AT_SortTyp sortTyp) {
  if (sortTyp != ST_Unsorted) {
    // A plain merge sort, because the standard sorts may leave the range when the answers are inconsistent.
    std::size_t const count = m_Slots.size();
    std::vector<void*> runs = m_Slots;
    std::vector<void*> merged(count);
    for (std::size_t width = 1; width < count; width *= 2, runs.swap(merged)) {
      for (std::size_t start = 0; start < count; start += 2 * width) {
        std::size_t const middle = std::min(start + width, count);
        std::size_t const end = std::min(middle + width, count);
        for (std::size_t left = start, right = middle, out = start; out < end; ++out) {
          bool const takeRight =
              left == middle || (right < end && CompareElements(runs[left], runs[right]) > ORD_Equal);
          merged[out] = runs[takeRight ? right++ : left++];
        }
      }
    }
    m_Slots.swap(runs);
  }
  m_SortTyp = sortTyp;
}

template <class Matches>
void* Z_List::Search(Z_ListPos& pos, Matches matches) const {
  for (int index = std::max(pos.GetIndex(), 0); index < Anzahl(); ++index) {
    if (void* element = pElementV(index); element != nullptr && matches(element)) {
      pos = Z_ListPos(index);
      return element;
    }
  }
  Reset(pos);
  return nullptr;
}

void* Z_List::pFindV(void const* like, Z_ListPos& pos) const {
  return Search(pos, [&](void const* element) { return CompareElements(element, like) == ORD_Equal; });
}

void* Z_List::pFindNumberV(int number, Z_ListPos& pos) const {
  return Search(pos, [&](void const* element) { return ElementNumber(element) == number; });
}

void* Z_List::pFindTextV(wchar_t const* text, Z_ListPos& pos) const {
  return Search(pos, [this, wanted = Z_LStringW(text)](void const* element) { return wanted == ElementText(element); });
}

void* Z_List::pFindNCTextV(wchar_t const* text, Z_ListPos& pos) const {
  return Search(pos, [this, wanted = Z_LStringW(text)](void const* element) {
    return wanted.EqualsNoCase(ElementText(element));
  });
}

void* Z_List::pFindStringV(Z_LStringW const& text, Z_ListPos& pos) const {
  return Search(pos, [&](void const* element) { return text == ElementString(element); });
}

void* Z_List::pFindNCStringV(Z_LStringW const& text, Z_ListPos& pos) const {
  return Search(pos, [&](void const* element) { return text.EqualsNoCase(ElementString(element)); });
}

int Z_List::ArchiveSize(Z_ArchiveInfo* info) const {
  int size = 4;
  for (void const* element : m_Slots) size += element != nullptr ? ArchiveSizeElement(element, info) : 0;
  return size;
}

void Z_List::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  archive.StoreInt32(Anzahl());
  for (void const* element : m_Slots) {
    if (element == nullptr || !IsArchiveStorableElement(element))
      return archive.Fail(u"a list element has no archive form"_text);
    StoreElementToArchive(element, archive, info);
  }
}

void Z_List::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  RemoveAll();
  for (int left = archive.LoadCount(); left > 0; --left) {
    Z_ListPos const pos = AddTailV(pCreateElement());
    if (void* element = pCurrV(pos)) {
      LoadElementFromArchive(element, archive, info);
    } else {
      archive.Fail(u"a list element cannot be created"_text);
    }
    if (archive.HasFailed()) return RemoveAt(pos);
  }
}

AT_Ordnung Z_List::CompareElements(void const* first, void const* second) const {
  return first == second ? ORD_Equal : ORD_Less;
}

AT_Ordnung Z_List::CompareElementsByMethod(void const* first, void const* second, int) const {
  return CompareElements(first, second);
}

int Z_List::ElementNumber(void const*) const { return 0; }

wchar_t const* Z_List::ElementText(void const*) const { return L""; }

Z_LStringW Z_List::ElementString(void const* element) const { return ElementText(element); }

int Z_List::ElementTyp(void*) const { return 0; }

void* Z_List::pCreateElement(int) const { return pCreateElement(); }

void Z_List::StoreElementToArchive(void const*, Z_Archive&, Z_ArchiveInfo*) const {}

void Z_List::LoadElementFromArchive(void*, Z_Archive& archive, Z_ArchiveInfo*) const {
  archive.Fail(u"a list element has no archive form"_text);
}

int Z_List::ArchiveSizeElement(void const*, Z_ArchiveInfo*) const { return 0; }

bool Z_List::IsArchiveStorableElement(void const*) const { return false; }

void Z_List::AssumeElementRefCounts1() const {}

void* Z_List::pEditItemV(Z_ListPos const& pos) { return pCurrV(pos); }

void* Z_List::CopyElement(void const* element) const {
  if (element == nullptr) return nullptr;
  void* copy = pCreateElementCopy(element);
  if (copy == nullptr) ZGetActiveErrorHandler()->HandleError(ClassName() + u": an element cannot be copied"_text);
  return copy;
}

Z_ListPos Z_List::Insert(int index, void* element) {
  index = std::clamp(index, 0, Anzahl());
  MakeRoom(m_Slots.size() + 1, element);
  m_Slots.insert(m_Slots.begin() + index, element);
  return Z_ListPos(index);
}

void Z_List::MakeRoom(std::size_t count, void* element) {
  if (count <= m_Slots.capacity()) return;
  try {
    m_Slots.reserve(std::max(count, 2 * m_Slots.capacity()));
  } catch (...) {
    Discard(element);
    throw;
  }
}

void Z_List::Discard(void* element) const {
  if (m_Deep && element != nullptr) DeleteElement(element);
}

std::vector<void*> Z_List::CopySlots(bool deep) const {
  if (!deep) return m_Slots;
  std::vector<void*> copies;
  copies.reserve(m_Slots.size());
  try {
    for (void const* element : m_Slots) copies.push_back(CopyElement(element));
  } catch (...) {
    for (void* copy : copies) DeleteElement(copy);
    throw;
  }
  return copies;
}

void Z_List::ReplaceSlots(std::vector<void*> slots) noexcept {
  m_Slots.swap(slots);
  for (void* element : slots) Discard(element);
}
