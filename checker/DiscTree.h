#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace disc::check {

// The disc folder's listings as the checks need them: each folder is read once, with the type
// of each entry as the listing gives it, and shared by every check. Whether an item's files
// are there, and whether a link lies on the way to them, is then answered from memory by
// walking down from the root a name at a time: a disc of millions of items costs one listing a
// folder, not calls to the system for each item. Paths are native path texts below the root,
// "/" between names.
class DiscTree {
  public:
    enum class Type { Missing, File, Folder, Link, Other };

    struct Entry {
        std::string name;
        Type type;
    };
    struct Listing {
        int error = 0;              // the errno value when the folder could not be listed
        std::vector<Entry> entries; // by name; none when it could not be listed
    };

    explicit DiscTree(std::string root);
    ~DiscTree();
    DiscTree(const DiscTree&) = delete;
    DiscTree& operator=(const DiscTree&) = delete;

    const std::string& root() const { return root_; }

    // The listing of the folder `folder`, read now or remembered from before; that of a folder
    // that is not there has the error ENOENT.
    const Listing& ListingOf(std::string_view folder);

    // What is at `path`, links not followed. Known from the listings; only below a folder
    // that cannot be listed (or outside the root) is the system asked.
    Type TypeOf(std::string_view path);
    // What `path` leads to, links followed: only a link costs a call to the system.
    Type TargetTypeOf(std::string_view path);
    // True when `path` lies below the root and no name from the root down to it (itself
    // included) is a link.
    bool ReachedWithoutLinks(std::string_view path);

    // How many folders were read (or tried) so far.
    std::size_t FoldersRead() const { return foldersRead_; }

  private:
    struct Node;
    struct Found {
        Type type = Type::Missing;
        bool throughLink = false;
        Node* folder = nullptr; // the node of a folder found
    };
    Found Walk(std::string_view path);
    void Read(Node& node, std::string_view path);

    std::string root_;
    std::unique_ptr<Node> top_;
    std::size_t foldersRead_ = 0;
};

} // namespace disc::check
