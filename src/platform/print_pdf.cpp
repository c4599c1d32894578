// PDF pages drawn with cairo: the heading as text, the dots as a stencil in
// black, one grid cell a dot, without smoothing.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/print_page.h"

namespace printer {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kA4WidthPoints = 595.276;
constexpr double kA4HeightPoints = 841.89;
constexpr double kHeadingPoints = 10;  // font size of the heading

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The grid as a one-bit mask, a set bit for a black dot.
cairo_surface_t* stencil(const Page& page) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, page.width(), page.height());
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < page.height(); ++y) {
        auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::memset(row, 0, static_cast<std::size_t>(stride));
        for (int x = 0; x < page.width(); ++x) {
            if (!page.dot(x, y)) continue;
            // Pixels fill 32-bit words from their low bit on little-endian machines.
            std::uint32_t word = 0;
            std::memcpy(&word, row + x / 32 * 4, 4);
            const int bit = std::endian::native == std::endian::little ? x % 32 : 31 - x % 32;
            word |= std::uint32_t{1} << bit;
            std::memcpy(row + x / 32 * 4, &word, 4);
        }
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

// Where the grid's top left corner goes, in whole dots from the paper's edge.
double on_dots(double inches, double dots_per_inch) { return std::round(inches * dots_per_inch) / dots_per_inch; }

void draw(cairo_surface_t* surface, const Page& page) {
    const double left = on_dots(kMarginInches, page.dots_per_inch_x());
    const double top = on_dots(kMarginInches + kHeadingLineInches, page.dots_per_inch_y());
    const double width = std::max(kA4WidthPoints, (left + kMarginInches) * kPointsPerInch +
                                                      page.width() * kPointsPerInch / page.dots_per_inch_x());
    const double height = std::max(kA4HeightPoints, (top + kMarginInches) * kPointsPerInch +
                                                        page.height() * kPointsPerInch / page.dots_per_inch_y());
    cairo_pdf_surface_set_size(surface, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kHeadingPoints);
    cairo_font_extents_t font{};
    cairo_font_extents(cr, &font);
    cairo_move_to(cr, kMarginInches * kPointsPerInch, kMarginInches * kPointsPerInch + font.ascent);
    cairo_show_text(cr, page.heading.c_str());
    if (page.width() > 0 && page.height() > 0) {
        cairo_surface_t* mask = stencil(page);
        cairo_pattern_t* dots = cairo_pattern_create_for_surface(mask);
        cairo_pattern_set_filter(dots, CAIRO_FILTER_NEAREST);
        // Renderers round an image's edges outwards: the grid stays a
        // little inside its outer dots' cells, or it would gain a row and a
        // column.
        constexpr double kInsetDots = 0.005;
        const double w = page.width(), h = page.height();
        cairo_translate(cr, (left + kInsetDots / page.dots_per_inch_x()) * kPointsPerInch,
                        (top + kInsetDots / page.dots_per_inch_y()) * kPointsPerInch);
        cairo_scale(cr, kPointsPerInch / page.dots_per_inch_x() * (w - 2 * kInsetDots) / w,
                    kPointsPerInch / page.dots_per_inch_y() * (h - 2 * kInsetDots) / h);
        cairo_mask(cr, dots);
        cairo_pattern_destroy(dots);
        cairo_surface_destroy(mask);
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
}

}  // namespace

std::string pdf_document(const std::vector<Page>& pages) {
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &pdf, kA4WidthPoints, kA4HeightPoints);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "ZENITHOVAR");
    for (const Page& page : pages) draw(surface, page);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? pdf : std::string();
}

}  // namespace printer
