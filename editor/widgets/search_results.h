// Choosing one of a search's hits.
#pragma once

#include <windows.h>

#include "editor/model/scene/line_search.h"

class Chart;

enum class HitColumns { All, NodeAndText };

/// Null when the author cancels.
const UxSCVSearch* showSearchResults(HWND owner, const Chart& chart, const SearchHits& hits,
                                     TextView caption = "検索結果", HitColumns columns = HitColumns::All);
