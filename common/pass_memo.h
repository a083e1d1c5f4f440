// Work kept for one pass of the checks over all elements, by the bytes of
// its whole input: a value computed once is taken again for every further
// load case or point whose input is bit-identical. Equal bytes mean equal
// values, so a hit is what the computation would give; unequal padding only
// misses. Outside a pass nothing is kept; passes may nest and the memory is
// emptied when the outermost one ends, so nothing outlives an edit between
// two calculations.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace kuvo {

// Base of the scope classes of a pass: a scope is neither copied nor
// assigned.
class Durchgang_Bereich {
 public:
  Durchgang_Bereich() = default;
  Durchgang_Bereich(const Durchgang_Bereich&) = delete;
  Durchgang_Bereich& operator=(const Durchgang_Bereich&) = delete;
};

// The bytes of the inputs a kept value depends on.
class Memo_Schluessel {
 public:
  // Appends the bytes of each value in turn (the same bytes as one call per
  // value; the room for all of them is taken at once).
  template <typename... T>
  Memo_Schluessel& Dazu(const T&... values) {
    static_assert((std::is_trivially_copyable_v<T> && ...), "only plain records form a key");
    bytes_.reserve(bytes_.size() + (sizeof(T) + ...));
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return *this;
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Values computed and taken again since the outermost pass began.
struct Memo_Zaehler {
  long berechnet = 0;
  long wiederverwendet = 0;
};

template <typename Wert>
class Durchgang_Memo {
 public:
  void Beginn() {
    if (tiefe_++ == 0) zaehler_ = {};
  }
  void Ende() {
    if (tiefe_ > 0 && --tiefe_ == 0) werte_.clear();
  }
  bool Aktiv() const { return tiefe_ > 0; }
  Memo_Zaehler Zaehler() const { return zaehler_; }

  // The kept value of the key, or the one `berechne()` gives (kept while a
  // pass is active).
  template <typename Berechne>
  Wert Hole(Memo_Schluessel& key, Berechne&& berechne) {
    return Hole(key, std::forward<Berechne>(berechne), [](const Wert&) { return true; });
  }
  // The same, keeping a computed value only when `behalten(value)` says so
  // (a failed computation is then made again at the next request).
  template <typename Berechne, typename Behalten>
  Wert Hole(Memo_Schluessel& key, Berechne&& berechne, Behalten&& behalten) {
    if (tiefe_ == 0) return berechne();
    if (const auto it = werte_.find(key.Bytes()); it != werte_.end()) {
      ++zaehler_.wiederverwendet;
      return it->second;
    }
    Wert w = berechne();
    ++zaehler_.berechnet;
    if (behalten(w)) werte_.emplace(std::move(key.Bytes()), w);
    return w;
  }

 private:
  int tiefe_ = 0;
  std::unordered_map<std::string, Wert> werte_;
  Memo_Zaehler zaehler_;
};

}  // namespace kuvo
