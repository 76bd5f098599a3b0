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

/// How a file stores its texts, as its header says.
enum class Encoding : std::uint8_t { Utf8 = 1, Utf16Little = 2, Utf16Big = 3 };

/// A text of a file in UTF-16, in UTF-8 as the database hands it out. A lone surrogate stays what
/// it is, as a code point of its own.
std::string Utf8(std::string_view bytes, Encoding encoding) {
    const bool big = encoding == Encoding::Utf16Big;
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(big ? (first << 8) | second : (second << 8) | first);
    };
    std::string text;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t point = unit(at);
        if (point >= 0xD800 && point < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
            unit(at + 2) < 0xE000) {
            point = 0x10000 + ((point - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        }
        const int extra = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(kLead[extra] | (point >> (6 * extra)));
        for (int n = extra - 1; n >= 0; --n) {
            text += static_cast<char>(0x80 | ((point >> (6 * n)) & 0x3F));
        }
    }
    return text;
}

/// A text or blob column's bytes, a text in UTF-8 whatever the file's encoding.
std::string BytesOf(const Column& column, Encoding encoding) {
    const bool text = column.type >= ff::kFirstTextType && column.type % 2 == 1;
    if (!text || encoding == Encoding::Utf8) return std::string(column.bytes);
    return Utf8(column.bytes, encoding);
}

std::optional<PreferenceValue> ValueOf(const Column& column, Encoding encoding) {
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
    if (column.type >= ff::kFirstBlobType) return PreferenceValue{BytesOf(column, encoding)};
    return std::nullopt;
}

/// A record whose first column is a key: a row of the table, or an entry of its index.
std::optional<StoredRow> RowOf(std::string_view payload, std::int64_t order, Encoding encoding) {
    const auto columns = Record(payload);
    if (!columns || columns->size() < 2 || (*columns)[0].type < ff::kFirstBlobType) {
        return std::nullopt;
    }
    const Column& key = (*columns)[0];
    return StoredRow{.key = BytesOf(key, encoding),
                     .textKey = key.type % 2 == 1,
                     .value = ValueOf((*columns)[1], encoding),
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
        // A chain that leads back into itself would repeat what it has given.
        std::vector<bool> seen(local < total ? count_ + 1 : 0, false);
        for (int pages = 0; payload.size() < total; ++pages) {
            if (!Has(next) || seen[next] || pages > kMostOverflowPages) return std::nullopt;
            seen[next] = true;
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

Encoding EncodingOf(const FileImage& image) {
    if (image.size() < ff::kHeaderSize ||
        std::memcmp(image.data(), ff::kMagic.data(), ff::kMagic.size()) != 0) {
        return Encoding::Utf8;
    }
    const std::uint32_t stored = BigEndian(&image[ff::kTextEncodingAt], 4);
    return stored == 2 ? Encoding::Utf16Little : stored == 3 ? Encoding::Utf16Big : Encoding::Utf8;
}

/// Who a page belongs to, as the pages that lead to it say.
enum class Role : std::uint8_t { Unknown, Table, Index, Schema, Other };

class Scanner {
public:
    Scanner(const FileImage& image, std::size_t pageSize, const TreeRoots& roots)
        : pages_(image, pageSize),
          roles_(pages_.count() + 1, Role::Unknown),
          accounted_(pages_.count() + 1, false),
          hasIndex_(roots.index != 0),
          keyed_(roots.keyed),
          encoding_(EncodingOf(image)) {
        if (pages_.Has(1)) Reach(Role::Schema, 1);
        Reach(Role::Table, roots.table);
        Reach(Role::Index, roots.index);
        for (const std::uint32_t root : roots.others) Reach(Role::Other, root);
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
    /// Gives every page that a root leads to its role before any is read, as a page's number says
    /// nothing of where it lies in its tree.
    void Reach(Role role, std::uint32_t root) {
        std::vector<std::uint32_t> pending{root};
        while (!pending.empty()) {
            const std::uint32_t number = pending.back();
            pending.pop_back();
            if (number == 0 || (pages_.Has(number) && roles_[number] == role)) continue;
            if (!pages_.Has(number) || roles_[number] != Role::Unknown) {
                Damage(role);
                continue;
            }
            roles_[number] = role;
            if (!Children(number, pending)) Damage(role);
        }
    }

    /// Adds the pages that an interior page leads to; false for a page that is not of a tree.
    bool Children(std::uint32_t number, std::vector<std::uint32_t>& children) const {
        const unsigned char* page = pages_.At(number);
        const std::size_t header = Pages::HeaderOf(number);
        const unsigned char type = page[header];
        if (!IsBtree(type)) return false;
        if (type == ff::kTableLeaf || type == ff::kIndexLeaf) return true;
        const std::size_t cellsAt = header + ff::kInteriorHeaderSize;
        const std::size_t cells = BigEndian(page + header + ff::kCellCountAt, 2);
        if (cellsAt + 2 * cells > pages_.size()) return false;
        children.push_back(BigEndian(page + header + ff::kRightChildAt, 4));
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const std::size_t offset = BigEndian(page + cellsAt + 2 * cell, 2);
            if (offset + ff::kPageNumberSize > pages_.size()) return false;
            children.push_back(BigEndian(page + offset, 4));
        }
        return true;
    }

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
        if (role == Role::Other) otherDamage_ = true;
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
        const bool own = role != Role::Schema && role != Role::Other;
        const Role below = !own ? role : table ? Role::Table : Role::Index;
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
        if (damaged) Damage(below);
    }

    /// Reads the row or the index entry of a cell; false when it cannot be read.
    bool Cell(Reader reader, unsigned char type, Role role) {
        const auto size = reader.Varint();
        const auto rowid =
            type == ff::kTableLeaf ? reader.Varint() : std::optional<std::int64_t>{0};
        if (!size || !rowid) return false;
        std::vector<std::uint32_t> overflow;
        const auto payload = pages_.Payload(reader, *size, type == ff::kTableLeaf, overflow);
        if (!payload) {
            // The table's own row at that rowid, which its tree may still give, is not whole.
            if (role == Role::Table && type == ff::kTableLeaf) scan_.unreadable.insert(*rowid);
            return false;
        }
        for (const std::uint32_t page : overflow) accounted_[page] = true;
        // The rows of the schema and of other trees are not the game's. Where another tree is
        // damaged, a page that none leads to may be one of its own.
        if (role == Role::Schema || role == Role::Other) return true;
        if (role == Role::Unknown && otherDamage_) {
            unknownDamage_ = true;
            return true;
        }
        auto row = RowOf(*payload, *rowid, encoding_);
        if (!row) return false;
        if (type == ff::kTableLeaf || (keyed_ && role == Role::Table)) {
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
    bool keyed_;
    Encoding encoding_;
    bool tableDamage_ = false;
    bool indexDamage_ = false;
    bool unknownDamage_ = false;
    bool otherDamage_ = false;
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

PageScan ScanPages(const FileImage& image, const TreeRoots& roots) {
    return Scanner(image, PageSizeOf(image), roots).Scan();
}

std::vector<StoredRow> LeafRows(const FileImage& pages, std::size_t pageSize) {
    // Read as pages past the first, which have no file header.
    FileImage image(pageSize, 0);
    image.insert(image.end(), pages.begin(), pages.end());
    return Scanner(image, pageSize, {}).Scan().rows;
}

}  // namespace vorl
