// The readings that earlier runs collected: the store of one folder a post, or the older single file before it.
#pragma once

#include <vector>

#include "mod006/viewer/data/post.h"

/// Gives every post its stored readings. Without the folder store, reads the older file once and saves every post it
/// gave a picture path or readings to, so that they are not lost once the first post is saved.
void loadStoredData(PostMap& posts, const PostContext& context);

/// Reads the text of the older single file into the posts; returns the posts that it gave a picture path or readings.
std::vector<MData*> readLegacyData(const FCString& text, PostMap& posts);
