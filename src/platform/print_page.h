// A printed page as a printer puts it on paper: a heading line of text and
// below it a grid of dots at the printer's resolution. Pages go to the
// spooler or into a file as PDF, so that any printer prints them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace printer {

// The picture begins one text line below the top of the printable area,
// under the heading, at the area's left edge.
inline constexpr double kMarginInches = 0.25;          // from the paper's edges to the printable area
inline constexpr double kHeadingLineInches = 1.0 / 6;  // one line at 6 lines an inch

class Page {
   public:
    // A new, empty grid of width dots a row at the printer's resolution;
    // rows are added as dots are set. Without one the page has the heading only.
    void grid(double dots_per_inch_x, double dots_per_inch_y, int width);

    // Sets dot (x, y); dots right of the grid are dropped.
    void set(int x, int y);
    bool dot(int x, int y) const;

    double dots_per_inch_x() const { return dpi_x_; }
    double dots_per_inch_y() const { return dpi_y_; }
    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }

    std::string heading;  // printed in the printer's own font

   private:
    double dpi_x_ = 72, dpi_y_ = 72;
    int width_ = 0;
    std::vector<std::vector<bool>> rows_;
};

// The pages as a PDF document, one page each: A4, or larger where a page's
// grid needs more room. Each dot is a rectangle of its grid cell, placed on
// whole dots of its grid.
std::string pdf_document(const std::vector<Page>& pages);

}  // namespace printer
