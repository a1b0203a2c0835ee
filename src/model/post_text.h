#pragma once

#include "model/content_items.h"

namespace tavlo {

// A post's one text: Content, or for a post whose text went to Description
// (the item editor of old wrote it there), that.
inline const QString& PostBodyHtml(const TPost& post) noexcept {
    return post.Content.trimmed().isEmpty() ? post.Description : post.Content;
}

// Keeps the text in Content, and in Description as well where the post keeps
// it there too (the plan's items do), so that every screen reads the same.
inline void SetPostBodyHtml(TPost& post, const QString& html) {
    post.Content = html;
    if (!post.Description.isEmpty()) {
        post.Description = html;
    }
}

} // namespace tavlo
