// A set of classes, cheap to test and built at compile time.
#pragma once

#include <array>
#include <bit>
#include <initializer_list>

#include "runtime/ids.h"

namespace rebote {

// Keeps one bit for each class, in words of 64: class 70 is bit 6 of word 1. Numbers are not
// checked against the limit, so each one passed in must be below kClassLimit.
class ClassSet {
 public:
  // Visits the classes in ascending order of their numbers.
  class Iterator {
   public:
    constexpr ClassId operator*() const { return static_cast<ClassId>(at_); }
    // Searches the set itself from the next number on, so the set must outlive its iterators, and
    // a class inserted further ahead during a loop is still visited.
    constexpr Iterator& operator++() { return *this = set_->lower_bound(at_ + 1); }
    bool operator==(const Iterator&) const = default;

   private:
    friend ClassSet;
    constexpr Iterator(const ClassSet* set, std::size_t at) : set_(set), at_(at) {}

    const ClassSet* set_;
    std::size_t at_;
  };

  constexpr ClassSet() = default;
  // Implicit, so that one class can stand wherever a set is asked for.
  constexpr ClassSet(ClassId id) { insert(id); }
  constexpr ClassSet(std::initializer_list<ClassId> ids) {
    for (ClassId id : ids) insert(id);
  }

  // Both ends are included.
  static constexpr ClassSet range(ClassId first, ClassId last) {
    ClassSet set;
    // If `first` comes after `last`, the set stays empty.
    for (ClassId id = first; id <= last; id = after(id, 1)) set.insert(id);
    return set;
  }

  constexpr void insert(ClassId id) { words_[number(id) / kWordBits] |= bit(id); }
  constexpr bool contains(ClassId id) const { return (words_[number(id) / kWordBits] & bit(id)) != 0; }
  constexpr bool empty() const { return begin() == end(); }
  constexpr int size() const {
    int count = 0;
    for (Word word : words_) count += std::popcount(word);
    return count;
  }

  constexpr Iterator begin() const { return lower_bound(0); }
  // One past the highest number a class can have, so it never equals the position of a member.
  constexpr Iterator end() const { return {this, kClassLimit}; }

  // The left set is taken by value, so the operators change and return a copy, and the caller's
  // set stays as it was.
  friend constexpr ClassSet operator|(ClassSet a, const ClassSet& b) {
    for (std::size_t i = 0; i < kWords; ++i) a.words_[i] |= b.words_[i];
    return a;
  }
  friend constexpr ClassSet operator&(ClassSet a, const ClassSet& b) {
    for (std::size_t i = 0; i < kWords; ++i) a.words_[i] &= b.words_[i];
    return a;
  }
  friend constexpr ClassSet operator-(ClassSet a, const ClassSet& b) {
    // Keeps the classes of `a` that are not in `b`.
    for (std::size_t i = 0; i < kWords; ++i) a.words_[i] &= ~b.words_[i];
    return a;
  }
  bool operator==(const ClassSet&) const = default;

 private:
  using Word = std::uint64_t;
  static constexpr std::size_t kWordBits = 64;
  // The division rounds down, so kClassLimit has to be a multiple of 64 for each class to have its
  // bit.
  static constexpr std::size_t kWords = kClassLimit / kWordBits;

  static constexpr Word bit(ClassId id) { return Word{1} << number(id) % kWordBits; }

  // Finds the first member numbered `from` or higher. For 70 the mask hides bits 0 to 5 of word 1,
  // and later words are searched whole. From kClassLimit on there is no word left, so stepping
  // past the last class gives end().
  constexpr Iterator lower_bound(std::size_t from) const {
    Word mask = ~Word{0} << from % kWordBits;
    for (std::size_t i = from / kWordBits; i < kWords; ++i, mask = ~Word{0}) {
      // The lowest bit set is the smallest number: bit 3 of word 2 is class 131.
      if (const Word word = words_[i] & mask) return {this, i * kWordBits + std::countr_zero(word)};
    }
    return end();
  }

  std::array<Word, kWords> words_{};
};

}  // namespace rebote
