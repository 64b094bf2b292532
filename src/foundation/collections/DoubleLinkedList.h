#pragma once

#include "core/Exception.h"
#include "foundation/collections/DoubleLinkedListEnumerator.h"

#include <cstddef>

namespace VORN {

/// A list whose elements carry their own links (T derives from ILink<T>), so it never allocates. It owns nothing: an
/// element must be removed before it is destroyed.
template <class T>
class DoubleLinkedList {
public:
    DoubleLinkedList() = default;
    DoubleLinkedList(const DoubleLinkedList&) = delete;
    DoubleLinkedList& operator=(const DoubleLinkedList&) = delete;

    int Count() const { return _count; }
    /// Null when the list is empty.
    T* PeekFirst() const { return _firstLink; }
    T* PeekLast() const { return _lastLink; }

    DoubleLinkedListEnumerator<T> begin() const { return {_firstLink}; }
    DoubleLinkedListEnumerator<T> end() const { return {}; }

    /// The link must be in no list.
    void AddFirst(T* linkToAdd) { Insert(linkToAdd, nullptr, _firstLink); }
    void AddLast(T* linkToAdd) { Insert(linkToAdd, _lastLink, nullptr); }

    /// Moves the other list's links, in their order, to the FRONT of this one.
    void Append(DoubleLinkedList& listToAppend) {
        if (&listToAppend == this) {
            throw InvalidOperationException("Cannot Append() with this list.");
        }
        while (listToAppend.Count() > 0) {
            AddFirst(listToAppend.RemoveLast());
        }
    }

    bool Contains(const T* linkToFind) const {
        const T* link = _firstLink;
        while (link && link != linkToFind) {
            link = link->Next;
        }
        return link != nullptr;
    }

    /// The link must be in this list.
    T* Remove(T* link) {
        if (!link || (IsLoose(*link) && link != _firstLink)) {
            throw InvalidOperationException("Cannot Remove() with this link.");
        }
        (link->Previous ? link->Previous->Next : _firstLink) = link->Next;
        (link->Next ? link->Next->Previous : _lastLink) = link->Previous;
        link->Next = link->Previous = nullptr;
        --_count;
        return link;
    }

    T* RemoveFirst() { return Remove(_firstLink); }
    T* RemoveLast() { return Remove(_lastLink); }

private:
    static bool IsLoose(const T& link) { return !link.Next && !link.Previous; }

    void Insert(T* link, T* previous, T* next) {
        if (!link || !IsLoose(*link) || link == _firstLink) {
            throw InvalidOperationException("Cannot Add() with this link.");
        }
        link->Previous = previous;
        link->Next = next;
        (previous ? previous->Next : _firstLink) = link;
        (next ? next->Previous : _lastLink) = link;
        ++_count;
    }

    T* _firstLink = nullptr;
    T* _lastLink = nullptr;
    int _count = 0;
};

} // namespace VORN
