// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// A value or the reason it could not be made. Errors a learner can cause travel as these,
// never as exceptions out of a handler.

#include <utility>
#include <variant>

template <class E>
struct Failure {
  E error;
};
template <class E>
Failure(E) -> Failure<E>;

template <class T, class E>
class [[nodiscard]] Expected {
 public:
  Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Expected(Failure<E> failure) : state_(std::in_place_index<1>, failure.error) {}

  [[nodiscard]] bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only on success.
  [[nodiscard]] const T& value() const { return *std::get_if<0>(&state_); }
  [[nodiscard]] const T& operator*() const { return value(); }
  [[nodiscard]] const T* operator->() const { return &value(); }
  [[nodiscard]] T valueOr(T fallback) const { return ok() ? value() : fallback; }

  // Only on failure.
  [[nodiscard]] E error() const { return *std::get_if<1>(&state_); }

 private:
  std::variant<T, E> state_;
};
