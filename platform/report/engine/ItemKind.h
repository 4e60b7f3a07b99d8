// Kinds of layout items and of the page items they produce.
#pragma once

namespace orlex::report {

enum class ItemKind { Text, Field, Line, Box, Picture, Barcode };

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

}  // namespace orlex::report
