/*
 * Stores a page's dots as rows that grow downwards on demand. Until grid() has given a width,
 * set() drops every dot.
 */
#include "platform/print_page.h"

namespace printer {

void Page::grid(double dots_per_inch_x, double dots_per_inch_y, int width) {
    dpi_x_ = dots_per_inch_x;
    dpi_y_ = dots_per_inch_y;
    width_ = width;
    rows_.clear();
}

void Page::set(int x, int y) {
    if (x < 0 || x >= width_ || y < 0) return;
    // Setting y = 5 on an empty page adds rows 0 to 5, all blank and width_ dots wide.
    if (y >= height())
        rows_.resize(static_cast<std::size_t>(y) + 1, std::vector<bool>(static_cast<std::size_t>(width_)));
    rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
}

bool Page::dot(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height()) return false;
    return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

}  // namespace printer
