#include "engine/storage/page_scan.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "engine/storage/file_format.h"

namespace vorl {
namespace {

namespace ff = file_format;

using ff::BigEndian;

/// An overflow chain longer than this is a loop.
constexpr int kMostOverflowPages = 1 << 20;

/// Reads within one buffer, and stops for good at its end.
struct Reader {
    const unsigned char* at;
    const unsigned char* end;

    std::optional<std::int64_t> Varint() {
        std::uint64_t value = 0;
        for (int n = 0; n < 9; ++n) {
            if (at >= end) return std::nullopt;
            const unsigned char byte = *at++;
            if (n == 8) return static_cast<std::int64_t>((value << 8) | byte);
            value = (value << 7) | (byte & 0x7f);
            if ((byte & 0x80) == 0) return static_cast<std::int64_t>(value);
        }
        return std::nullopt;
    }
};

/// One column of a record: its serial type and its bytes.
struct Column {
    std::int64_t type;
    std::string_view bytes;
};

std::optional<std::size_t> ColumnSize(std::int64_t type) {
    if (type >= 0 && type <= ff::kLargestIntegerType) return ff::kIntegerSizes[type];
    if (type == ff::kFloatType) return ff::kFloatSize;
    if (type == ff::kZeroType || type == ff::kOneType) return 0;
    if (type >= ff::kFirstBlobType)
        return static_cast<std::size_t>((type - ff::kFirstBlobType) / 2);
    return std::nullopt;
}

/// The columns of a record, which must fill it exactly.
std::optional<std::vector<Column>> Record(std::string_view record) {
    const auto* begin = reinterpret_cast<const unsigned char*>(record.data());
    Reader header{begin, begin + record.size()};
    const auto length = header.Varint();
    if (!length || *length < 1 || *length > static_cast<std::int64_t>(record.size())) {
        return std::nullopt;
    }
    header.end = begin + *length;
    std::vector<Column> columns;
    std::size_t body = static_cast<std::size_t>(*length);
    while (header.at < header.end) {
        const auto type = header.Varint();
        const auto size = type ? ColumnSize(*type) : std::nullopt;
        if (!size || *size > record.size() - body) return std::nullopt;
        columns.push_back({*type, record.substr(body, *size)});
        body += *size;
    }
    if (body != record.size()) return std::nullopt;
    return columns;
}

std::optional<PreferenceValue> ValueOf(const Column& column) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(column.bytes.data());
    if (column.type >= 1 && column.type <= ff::kLargestIntegerType) {
        std::uint64_t bits = (bytes[0] & 0x80) ? ~std::uint64_t{0} : 0;
        for (std::size_t n = 0; n < column.bytes.size(); ++n) bits = (bits << 8) | bytes[n];
        return PreferenceValue{static_cast<std::int64_t>(bits)};
    }
    if (column.type == ff::kFloatType) {
        std::uint64_t bits = 0;
        for (std::size_t n = 0; n < ff::kFloatSize; ++n) bits = (bits << 8) | bytes[n];
        return PreferenceValue{static_cast<float>(std::bit_cast<double>(bits))};
    }
    if (column.type == ff::kZeroType || column.type == ff::kOneType) {
        return PreferenceValue{std::int64_t{column.type - ff::kZeroType}};
    }
    if (column.type >= ff::kFirstBlobType) return PreferenceValue{std::string(column.bytes)};
    return std::nullopt;
}

/// A record whose first column is a key: a row of the table, or an entry of its index.
std::optional<StoredRow> RowOf(std::string_view payload, std::int64_t order) {
    const auto columns = Record(payload);
    if (!columns || columns->size() < 2 || (*columns)[0].type < ff::kFirstBlobType) {
        return std::nullopt;
    }
    const Column& key = (*columns)[0];
    return StoredRow{.key = std::string(key.bytes),
                     .textKey = key.type % 2 == 1,
                     .value = ValueOf((*columns)[1]),
                     .order = order};
}

/// A whole image read page by page.
class Pages {
public:
    Pages(const FileImage& image, std::size_t pageSize)
        : image_(image),
          size_(pageSize),
          count_(static_cast<std::uint32_t>(image.size() / pageSize)) {}

    std::uint32_t count() const { return count_; }
    std::size_t size() const { return size_; }
    bool Has(std::uint32_t page) const { return page >= 1 && page <= count_; }
    const unsigned char* At(std::uint32_t page) const {
        return &image_[(std::size_t{page} - 1) * size_];
    }
    /// Where the b-tree header starts: after the file header on the first page.
    static std::size_t HeaderOf(std::uint32_t page) { return page == 1 ? ff::kHeaderSize : 0; }

    /// A cell's payload with what its overflow pages hold; `overflow` gets their numbers.
    std::optional<std::string> Payload(Reader cell, std::int64_t size, bool tableLeaf,
                                       std::vector<std::uint32_t>& overflow) const {
        if (size < 0 || size > static_cast<std::int64_t>(image_.size())) return std::nullopt;
        const auto total = static_cast<std::size_t>(size);
        const std::size_t most =
            tableLeaf ? ff::MostLocalOnTableLeaf(size_) : ff::MostLocalOnIndexPage(size_);
        const std::size_t least = ff::LeastLocal(size_);
        std::size_t local = total;
        if (total > most) {
            const std::size_t k = least + ((total - least) % (size_ - ff::kPageNumberSize));
            local = k <= most ? k : least;
        }
        const auto available = static_cast<std::size_t>(cell.end - cell.at);
        if (local > available || (local < total && available < local + ff::kPageNumberSize)) {
            return std::nullopt;
        }
        std::string payload(cell.at, cell.at + local);
        std::uint32_t next = local < total ? BigEndian(cell.at + local, ff::kPageNumberSize) : 0;
        for (int pages = 0; payload.size() < total; ++pages) {
            if (!Has(next) || pages > kMostOverflowPages) return std::nullopt;
            overflow.push_back(next);
            const unsigned char* page = At(next);
            const std::size_t part = std::min(total - payload.size(), size_ - ff::kPageNumberSize);
            payload.append(page + ff::kPageNumberSize, page + ff::kPageNumberSize + part);
            next = BigEndian(page, ff::kPageNumberSize);
        }
        return payload;
    }

private:
    const FileImage& image_;
    std::size_t size_;
    std::uint32_t count_;
};

bool IsBtree(unsigned char type) {
    return type == ff::kIndexInterior || type == ff::kTableInterior || type == ff::kIndexLeaf ||
           type == ff::kTableLeaf;
}

/// Who a page belongs to, as the pages that lead to it say.
enum class Role : std::uint8_t { Unknown, Table, Index, Schema };

class Scanner {
public:
    Scanner(const FileImage& image, std::size_t pageSize, std::uint32_t tableRoot,
            std::uint32_t indexRoot)
        : pages_(image, pageSize),
          roles_(pages_.count() + 1, Role::Unknown),
          accounted_(pages_.count() + 1, false),
          hasIndex_(indexRoot != 0) {
        Lead(Role::Table, tableRoot);
        Lead(Role::Index, indexRoot);
        if (pages_.Has(1)) roles_[1] = Role::Schema;
    }

    PageScan Scan() {
        MarkFreePages();
        for (std::uint32_t page = 1; page <= pages_.count(); ++page) {
            if (!accounted_[page]) Read(page);
        }
        // Overflow pages are counted once all the cells that lead to them have been read. One
        // that no cell leads to belongs to a row whose cell is lost, and the rows' values are
        // what overflow.
        for (std::uint32_t page = 1; page <= pages_.count(); ++page) {
            if (accounted_[page]) continue;
            const std::uint32_t next = BigEndian(pages_.At(page), ff::kPageNumberSize);
            const bool overflow = roles_[page] == Role::Unknown && (next == 0 || pages_.Has(next));
            Damage(overflow ? Role::Table : roles_[page]);
        }
        scan_.whole = !unknownDamage_ && !(tableDamage_ && (indexDamage_ || !hasIndex_));
        return std::move(scan_);
    }

private:
    void Lead(Role role, std::uint32_t page) {
        if (page == 0) return;
        if (!pages_.Has(page)) {
            Damage(role);
        } else if (roles_[page] == Role::Unknown) {
            roles_[page] = role;
        }
    }

    void Damage(Role role) {
        if (role == Role::Table) tableDamage_ = true;
        if (role == Role::Index) indexDamage_ = true;
        if (role == Role::Unknown) unknownDamage_ = true;
    }

    /// The pages that the header's list of free pages names hold nothing that is read.
    void MarkFreePages() {
        if (!pages_.Has(1)) return;
        std::uint32_t trunk = BigEndian(pages_.At(1) + ff::kFirstFreelistTrunkAt, 4);
        const std::size_t mostLeaves = (pages_.size() - ff::kTrunkLeavesAt) / ff::kPageNumberSize;
        for (std::uint32_t trunks = 0;
             pages_.Has(trunk) && !accounted_[trunk] && trunks <= pages_.count(); ++trunks) {
            accounted_[trunk] = true;
            const unsigned char* page = pages_.At(trunk);
            const std::size_t leaves =
                std::min<std::size_t>(BigEndian(page + ff::kTrunkCountAt, 4), mostLeaves);
            for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
                const std::uint32_t free =
                    BigEndian(page + ff::kTrunkLeavesAt + leaf * ff::kPageNumberSize, 4);
                if (pages_.Has(free)) accounted_[free] = true;
            }
            trunk = BigEndian(page, 4);
        }
    }

    void Read(std::uint32_t number) {
        const unsigned char* page = pages_.At(number);
        const std::size_t header = Pages::HeaderOf(number);
        const unsigned char type = page[header];
        if (!IsBtree(type)) return;
        const bool leaf = type == ff::kTableLeaf || type == ff::kIndexLeaf;
        const bool table = type == ff::kTableLeaf || type == ff::kTableInterior;
        const std::size_t cellsAt = header + (leaf ? ff::kLeafHeaderSize : ff::kInteriorHeaderSize);
        const std::uint32_t cells = BigEndian(page + header + ff::kCellCountAt, 2);
        if (cellsAt + 2 * std::size_t{cells} > pages_.size()) return;
        accounted_[number] = true;

        const Role role = roles_[number];
        const Role below = role == Role::Schema ? Role::Schema : table ? Role::Table : Role::Index;
        if (!leaf) Lead(below, BigEndian(page + header + ff::kRightChildAt, 4));
        bool damaged = false;
        for (std::uint32_t cell = 0; cell < cells; ++cell) {
            const std::size_t pointer = cellsAt + 2 * std::size_t{cell};
            const std::size_t offset = BigEndian(page + pointer, 2);
            if (offset < cellsAt + 2 * std::size_t{cells} || offset >= pages_.size()) {
                damaged = true;
                continue;
            }
            Reader reader{page + offset, page + pages_.size()};
            if (!leaf) {
                if (reader.end - reader.at < static_cast<std::ptrdiff_t>(ff::kPageNumberSize)) {
                    damaged = true;
                    continue;
                }
                Lead(below, BigEndian(reader.at, 4));
                reader.at += ff::kPageNumberSize;
                if (table) {
                    damaged |= !reader.Varint();
                    continue;
                }
            }
            if (!Cell(reader, type, role)) damaged = true;
        }
        if (damaged) Damage(role == Role::Schema ? Role::Schema : below);
    }

    /// Reads the row or the index entry of a cell; false when it cannot be read.
    bool Cell(Reader reader, unsigned char type, Role role) {
        const auto size = reader.Varint();
        const auto rowid =
            type == ff::kTableLeaf ? reader.Varint() : std::optional<std::int64_t>{0};
        if (!size || !rowid) return false;
        std::vector<std::uint32_t> overflow;
        const auto payload = pages_.Payload(reader, *size, type == ff::kTableLeaf, overflow);
        if (!payload) return false;
        for (const std::uint32_t page : overflow) accounted_[page] = true;
        // The schema's rows are not the game's.
        if (role == Role::Schema) return true;
        auto row = RowOf(*payload, *rowid);
        if (!row) return false;
        if (type == ff::kTableLeaf) {
            scan_.rows.push_back(std::move(*row));
        } else {
            scan_.indexed.insert(std::move(row->key));
        }
        return true;
    }

    Pages pages_;
    std::vector<Role> roles_;
    /// Pages whose content is read: b-tree pages that parse, overflow and free pages.
    std::vector<bool> accounted_;
    bool hasIndex_;
    bool tableDamage_ = false;
    bool indexDamage_ = false;
    bool unknownDamage_ = false;
    PageScan scan_;
};

/// The size that the file's header gives its pages, or else the game's.
std::size_t HeaderPageSize(const FileImage& image) {
    if (image.size() < ff::kHeaderSize ||
        std::memcmp(image.data(), ff::kMagic.data(), ff::kMagic.size()) != 0) {
        return ff::kGamePageSize;
    }
    const std::uint32_t size = BigEndian(&image[ff::kPageSizeAt], 2);
    const std::size_t pageSize = size == 1 ? ff::kLargestPage : size;
    return std::has_single_bit(pageSize) && pageSize >= ff::kSmallestPage ? pageSize
                                                                          : ff::kGamePageSize;
}

/// Whether a page of that size reads as a page of a tree: its cells and their content lie within
/// it.
bool IsTreePage(const unsigned char* page, std::size_t header, std::size_t size) {
    const unsigned char type = page[header];
    if (!IsBtree(type)) return false;
    const bool leaf = type == ff::kTableLeaf || type == ff::kIndexLeaf;
    const std::size_t cellsAt = header + (leaf ? ff::kLeafHeaderSize : ff::kInteriorHeaderSize);
    const std::size_t cells = BigEndian(page + header + ff::kCellCountAt, 2);
    const std::size_t content = BigEndian(page + header + ff::kCellContentAt, 2);
    const std::size_t contentAt = content == 0 ? ff::kLargestPage : content;
    if (cellsAt + 2 * cells > contentAt || contentAt > size) return false;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::size_t offset = BigEndian(page + cellsAt + 2 * cell, 2);
        if (offset < contentAt || offset >= size) return false;
    }
    return true;
}

/// How many of the file's pages read as pages of a tree at that size. At a size too small, most
/// cells lie past their page's end; at one too large, only every other page starts where one does.
std::size_t TreePages(const FileImage& image, std::size_t size) {
    std::size_t pages = 0;
    for (std::size_t at = 0; at + size <= image.size(); at += size) {
        pages += IsTreePage(&image[at], at == 0 ? ff::kHeaderSize : 0, size) ? 1 : 0;
    }
    return pages;
}

}  // namespace

std::size_t PageSizeOf(const FileImage& image) {
    std::size_t best = HeaderPageSize(image);
    std::size_t fitting = TreePages(image, best);
    for (std::size_t size = ff::kSmallestPage; size <= ff::kLargestPage; size *= 2) {
        if (const std::size_t pages = TreePages(image, size); pages > fitting) {
            best = size;
            fitting = pages;
        }
    }
    return best;
}

PageScan ScanPages(const FileImage& image, std::uint32_t tableRoot, std::uint32_t indexRoot) {
    return Scanner(image, PageSizeOf(image), tableRoot, indexRoot).Scan();
}

std::vector<StoredRow> LeafRows(const FileImage& pages, std::size_t pageSize) {
    // Read as pages past the first, which have no file header.
    FileImage image(pageSize, 0);
    image.insert(image.end(), pages.begin(), pages.end());
    return Scanner(image, pageSize, 0, 0).Scan().rows;
}

}  // namespace vorl
