#pragma once
// Bytes at a place in an open file, and the folder's sync that makes a change
// of its entries last. Each failure is reported on the file's Место.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "store/place.h"

namespace хранилище {

// Bytes carried from one file to another go in pieces of this size, so that a
// save takes the same memory for a file of any length.
inline constexpr std::size_t кусок = 64 * 1024;

// Bytes written at a place, kept until a file is saved.
struct Правка {
    std::int64_t начало;
    std::vector<std::uint8_t> байты;
};

// `сколько` bytes from `начало` into `байты`; what lies past the end of the file
// reads as zeros.
void читать_байты(int fd, std::int64_t начало, std::size_t сколько,
                  std::vector<std::uint8_t>& байты, Место& место);
// All the bytes `байты` at `начало`; a write that stops short is a failure.
void писать_байты(int fd, std::int64_t начало, std::span<const std::uint8_t> байты, Место& место);
// The same without throwing, for undoing: 0, or the error that stopped it.
int писать_без_сбоя(int fd, std::int64_t начало, std::span<const std::uint8_t> байты);

// A file created, renamed or replaced is found again after a power cut only
// once its folder is on the disk too. Best effort: what it syncs has already
// happened.
void синхронизировать_папку(const Место& место);

}  // namespace хранилище
