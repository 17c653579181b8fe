#pragma once
// The page table generated at build time from the front end's export.
namespace vorna::pages {
struct Table;
const Table& embedded_pages();
}  // namespace vorna::pages

namespace vorna {
using pages::embedded_pages;
}
