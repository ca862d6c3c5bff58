// What the library is measured against: a product as plain structs with the same fields, written with cereal's binary
// archive and as a nlohmann::json tree.
#pragma once

#include <array>
#include <cereal/archives/binary.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace peer {

using Key = std::int64_t;
using Json = nlohmann::json;

// Each struct names its fields once, in Each(visit). cereal gets UTF-16 texts, and the JSON tree its own UTF-8 ones.

struct Properties {
  bool waerme, sonne, reinigend, entspiegelt, verspiegelt, schall, durchwurf, durchbruch, ueberkopf, stufen;

  // Hands the visitor each key with a reference to its field, so one list serves both writing and
  // reading. The order of the calls is also the order of the values in the binary form.
  void Each(auto&& v) {
    v("waerme", waerme), v("sonne", sonne), v("reinigend", reinigend), v("entspiegelt", entspiegelt);
    v("verspiegelt", verspiegelt), v("schall", schall), v("durchwurf", durchwurf), v("durchbruch", durchbruch);
    v("ueberkopf", ueberkopf), v("stufen", stufen);
  }
};

struct Values {
  double ug, g, tl, rl, ra, sc, rw;
  int klasse;

  void Each(auto&& v) {
    v("ug", ug), v("g", g), v("tl", tl), v("rl", rl), v("ra", ra), v("sc", sc), v("rw", rw), v("ws_klasse", klasse);
  }
};

template <class Text>
struct Pane {
  Text tag;
  Key glas;
  double dicke;
  bool gedreht;

  void Each(auto&& v) { v("classname", tag), v("id_glas", glas), v("glasdicke", dicke), v("gedreht", gedreht); }
};

template <class Text>
struct Cavity {
  Text tag;
  Key gas;
  double dicke;

  void Each(auto&& v) { v("classname", tag), v("id_gasfuellung", gas), v("szrdicke", dicke); }
};

/// The fields that an item carries in its blob.
template <class Text>
struct Blob {
  std::map<Text, Text> texts;
  std::vector<Key> rules;
  int kind, reference;
  double rate;
  Key group, minimum, priceKey, price;
  Text priceTag;
  bool limitsActive, successorInactive;
  std::array<double, 8> limits;
  std::array<int, 4> ratios;
  std::array<bool, 17> changeable;
  int exchangeMode;

  // The binary archive stores no names, so reading relies on this very order. It is not the order
  // of declaration: priceTag goes before price, and successorInactive follows the arrays.
  void serialize(auto& archive) {
    archive(texts, rules, kind, reference, rate, group, minimum, priceKey, priceTag, price, limitsActive);
    // Field by field, as cereal would take named members.
    for (double& limit : limits) archive(limit);
    for (int& ratio : ratios) archive(ratio);
    for (bool& flag : changeable) archive(flag);
    archive(successorInactive, exchangeMode);
  }
};

template <class Text>
struct Product {
  Key zid, lieferant, gruppe, druck, abstand, dichtung, stufen, rand, kante, rabatt, folge, preisgruppe, grund, grundAm;
  Text tag, kurz, lang, bez, code, dokument, aufbau, sort;
  bool aktiv, anfrage, gesperrt, glas, leiste, glasdichtung, fuellung;
  int art, lieferzeit;
  double dicke;
  Properties properties;
  Values values;
  std::array<Pane<Text>, 4> panes;
  std::array<Cavity<Text>, 3> cavities;
  Blob<Text> blob;

  // Covers the product's own plain fields. The nested structs, the layers and the blob are left to
  // serialize and ToJson, which arrange them differently.
  void Each(auto&& v) {
    v("zid", zid), v("classname", tag), v("id_lieferant", lieferant), v("kurzbez", kurz), v("langbez", lang);
    v("bezeichnungt", bez), v("aktiv", aktiv), v("id_produktgruppe", gruppe), v("produktaufbauart", art);
    v("id_drucktextaufbau", druck), v("id_abstandshalter", abstand), v("id_sekundaerdichtung", dichtung);
    v("id_stufenverbund", stufen), v("id_randeinfaerbung", rand), v("id_kantenbearbeitung", kante);
    v("id_rabattgruppe", rabatt), v("bestellcode", code), v("lieferzeit", lieferzeit), v("id_folgeprodukt", folge);
    v("preisaufanfrage", anfrage), v("pruefdokument", dokument), v("bearbeitung_gesperrt", gesperrt);
    v("bmodusglas", glas), v("bmodusglasleiste", leiste), v("bmodusglasdichtung", glasdichtung);
    v("bmodusfuellung", fuellung), v("gesamtdicke", dicke), v("produktaufbau", aufbau), v("sortkennung", sort);
    v("id_preisgruppe", preisgruppe), v("id_grundpreisermittlung", grund), v("id_grundpreisermittlung_am", grundAm);
  }

  void serialize(auto& archive) {
    // Drops the key, so the binary form holds values alone, and takes the value by reference so
    // that loading can fill it.
    auto const field = [&](char const*, auto& value) { archive(value); };
    Each(field);
    properties.Each(field);
    values.Each(field);
    // All four panes come before the three cavities here, while the JSON list alternates them.
    for (auto& pane : panes) pane.Each(field);
    for (auto& cavity : cavities) cavity.Each(field);
    archive(blob);
  }
};

/// A stream over memory that is already there, so that cereal pays for no copy and no growth.
struct Memory : std::streambuf {
  explicit Memory(std::span<char> bytes) {
    // Reading and writing both start at the first byte and end with the span. The default
    // std::streambuf cannot refill or grow, so a transfer beyond the end falls short and cereal
    // throws.
    setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
    setp(bytes.data(), bytes.data() + bytes.size());
  }
  std::size_t Written() const { return static_cast<std::size_t>(pptr() - pbase()); }
};

// Returns how many bytes the value took, which may be fewer than the span offers. A span that is
// too small makes cereal throw.
std::size_t Store(auto const& value, std::span<char> bytes) {
  Memory memory(bytes);
  std::ostream stream(&memory);
  cereal::BinaryOutputArchive{stream}(value);
  return memory.Written();
}

// The bytes must come from Store with the same type, since nothing in them names a type or a
// field.
void Load(auto& value, std::span<char> bytes) {
  Memory memory(bytes);
  std::istream stream(&memory);
  cereal::BinaryInputArchive{stream}(value);
}

Json ToObject(auto& source) {
  Json object = Json::object();
  source.Each([&](char const* key, auto const& value) { object.emplace(key, value); });
  return object;
}

void FromObject(Json const& object, auto& target) {
  // For a missing key at() throws, so no field silently keeps its old value.
  target.Each([&](char const* key, auto& value) { object.at(key).get_to(value); });
}

inline Json ToJson(Product<std::string>& product) {
  Json item = ToObject(product);
  item["eigenschaften"] = ToObject(product.properties);
  item["techwerte"] = ToObject(product.values);
  // Indexing creates the missing levels. The list starts as null and becomes an array with the
  // first push_back.
  Json& layers = item["glasproduktelemente"]["liste"];
  // Even positions are panes and odd ones cavities: 4 gives panes[2], 5 gives cavities[2] and 6
  // gives panes[3].
  for (std::size_t i = 0; i < 7; ++i)
    layers.push_back(i % 2 == 0 ? ToObject(product.panes[i / 2]) : ToObject(product.cavities[i / 2]));
  // Store throws for a blob that needs more than these 1024 bytes.
  std::array<char, 1024> bytes;
  // Store runs while the constructor's arguments are evaluated, so the vector copies a filled
  // buffer, and of it only the bytes written.
  item["archiv"] = Json::binary(std::vector<std::uint8_t>(bytes.data(), bytes.data() + Store(product.blob, bytes)));
  return item;
}

// Reads back the layout of ToJson. The item is not const because Load takes a span of writable
// bytes.
inline void FromJson(Json& item, Product<std::string>& product) {
  FromObject(item, product);
  FromObject(item.at("eigenschaften"), product.properties);
  FromObject(item.at("techwerte"), product.values);
  Json const& layers = item.at("glasproduktelemente").at("liste");
  for (std::size_t i = 0; i < 7; ++i)
    i % 2 == 0 ? FromObject(layers[i], product.panes[i / 2]) : FromObject(layers[i], product.cavities[i / 2]);
  auto& bytes = item.at("archiv").get_binary();
  Load(product.blob, {reinterpret_cast<char*>(bytes.data()), bytes.size()});
}

}  // namespace peer
