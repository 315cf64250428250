#pragma once

#pragma GCC visibility push(default)

#include <boost/container/small_vector.hpp>
#include <boost/iterator/iterator_facade.hpp>
#include <cstddef>
#include <kerv/core/ArraySize.hpp>
#include <memory>
#include <vector>

namespace kerv::core {

// The storage positions, inside an array of size `whole`, of a block of size
// `block` placed at `offset` along `dimension`, in the block's own storage
// order. Iterators keep what they need, so they outlive the Indexer.
class Indexer {
  struct Layout {
    boost::container::small_vector<unsigned long, 4> extents;  // of the block
    boost::container::small_vector<unsigned long, 4> strides;  // of the whole
    unsigned long start;
    unsigned long count;
  };

 public:
  Indexer(ArraySize const& whole, ArraySize const& block, std::size_t dimension, unsigned long offset);

  class iterator
      : public boost::iterator_facade<iterator, unsigned long const, boost::forward_traversal_tag, unsigned long> {
   public:
    iterator() = default;

    // Iterators of one Indexer compare by how far they walked.
    bool equal(iterator const& other) const noexcept { return step_ == other.step_; }
    unsigned long dereference() const noexcept { return position_; }
    void increment() noexcept;

   private:
    friend class Indexer;
    iterator(std::shared_ptr<Layout const> layout, unsigned long step);

    std::shared_ptr<Layout const> layout_;
    boost::container::small_vector<unsigned long, 4> index_;
    unsigned long step_ = 0;
    unsigned long position_ = 0;
  };

  iterator begin() const { return iterator(layout_, 0); }
  iterator end() const { return iterator(nullptr, layout_->count); }

 private:
  std::shared_ptr<Layout const> layout_;
};

// The plan for joining arrays along one dimension (0 stacks them, 1 puts them
// side by side): the size of the result and, for each source, where its
// elements go. Every other extent must agree, else ConcatenationMismatch;
// an empty source takes part like any other. No sources give 0-by-0.
class Concatenator {
 public:
  class Entry {
   public:
    // The index of the source among the sizes given.
    unsigned long src() const noexcept { return src_; }
    // Every element of the source, in storage order.
    Indexer const& srcIndexer() const noexcept { return srcIndexer_; }
    // Where those elements go in the result, in the same order.
    Indexer const& dstIndexer() const noexcept { return dstIndexer_; }

   private:
    friend class Concatenator;
    Entry(unsigned long src, Indexer srcIndexer, Indexer dstIndexer)
        : src_(src), srcIndexer_(std::move(srcIndexer)), dstIndexer_(std::move(dstIndexer)) {}

    unsigned long src_;
    Indexer srcIndexer_;
    Indexer dstIndexer_;
  };

  Concatenator(std::size_t dimension, std::vector<ArraySize> const& sizes);

  ArraySize const& size() const noexcept { return size_; }
  std::vector<Entry>::const_iterator begin() const noexcept { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const noexcept { return entries_.end(); }

 private:
  ArraySize size_;
  std::vector<Entry> entries_;
};

}  // namespace kerv::core

#pragma GCC visibility pop
