#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

// One column of a table. Content is written one record to a row, and read by column.
template <class Row, size_t COUNT, class Field>
auto columnOf(const std::array<Row, COUNT>& rows, Field field) {
  std::array<std::remove_cvref_t<std::invoke_result_t<Field, const Row&>>, COUNT> column{};
  std::ranges::transform(rows, column.begin(), std::identity(), field);
  return column;
}
