// The text files from which nodes and links are made in bulk. Empty lines and lines that begin with ";" are skipped.
#pragma once

#include <vector>

#include "lib/core/text/string.h"

struct ListedNode {
    FCString name;
    FCString memo = {};
    bool valid = true;  ///< false for a series that cannot be counted; `name` is then its line
};

/// A line is "name[,description]", or the series "pattern,start,end,step,radix,width" with "*" for the number.
std::vector<ListedNode> parseNodeList(TextView text);

struct ListedLink {
    FCString source;
    FCString target;
};

/// A line is two names with a tab between them.
std::vector<ListedLink> parseLinkList(TextView text);
