#pragma once
// TVettore: a growable vector of fixed-size items, kept ordered by a compare
// routine when it has one (ordered insertion refuses an item equal to one
// already held), filled by appending when it has none.
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor/Errori.h"

namespace vantor::Classivettorematrice {

template <class T>
class TVettore {
public:
    // Compare routine: -1, 0, +1 as a < b, a = b, a > b.
    using TConfronto = std::function<int(const T&, const T&)>;

    explicit TVettore(int Crescita = 10, TConfronto Confronto = nullptr)
        : crescita_(Crescita > 0 ? Crescita : 1), confronto_(std::move(Confronto)) {}

    int Count() const { return static_cast<int>(dati_.size()); }
    bool HaConfronto() const { return static_cast<bool>(confronto_); }

    // Ordered: inserts at its place and returns the position; when an equal
    // item is held nothing is inserted and the result is -(its position) - 1.
    // Unordered: appends and returns the position.
    int add(const T& Item)
    {
        if (!confronto_) {
            Riserva();
            dati_.push_back(Item);
            return Count() - 1;
        }
        bool trovato = false;
        const int pos = Cerca(Item, trovato);
        if (trovato)
            return -pos - 1;
        Riserva();
        dati_.insert(dati_.begin() + pos, Item);
        return pos;
    }

    // Position of an item equal to Item (by the compare routine, else by
    // operator==), or -1.
    int indexOf(const T& Item) const
    {
        if (confronto_) {
            bool trovato = false;
            const int pos = Cerca(Item, trovato);
            return trovato ? pos : -1;
        }
        if constexpr (requires(const T& a, const T& b) { a == b; }) {
            for (int i = 0; i < Count(); ++i)
                if (dati_[static_cast<std::size_t>(i)] == Item)
                    return i;
            return -1;
        } else {
            throw EMovra("Ricerca in un vettore senza funzione di confronto");
        }
    }

    const T& GetItem(int i) const { return dati_.at(Controlla(i)); }
    T& GetItem(int i) { return dati_.at(Controlla(i)); }
    // Replaces item i; an ordered vector refuses a value that would break its
    // order (EMovra).
    void SetItem(int i, const T& Item)
    {
        const std::size_t k = Controlla(i);
        if (confronto_) {
            if ((i > 0 && confronto_(dati_[k - 1], Item) >= 0) ||
                (i + 1 < Count() && confronto_(Item, dati_[k + 1]) >= 0))
                throw EMovra("Elemento fuori ordine nel vettore ordinato");
        }
        dati_[k] = Item;
    }
    void Delete(int i) { dati_.erase(dati_.begin() + static_cast<long>(Controlla(i))); }
    void Clear() { dati_.clear(); }

    const std::vector<T>& Items() const { return dati_; }

private:
    std::size_t Controlla(int i) const
    {
        if (i < 0 || i >= Count())
            throw ERangeError("elemento " + std::to_string(i) + " di " + std::to_string(Count()));
        return static_cast<std::size_t>(i);
    }
    void Riserva()
    {
        if (dati_.size() == dati_.capacity())
            dati_.reserve(dati_.size() + static_cast<std::size_t>(crescita_));
    }
    // Binary search: first position whose item is not below Item.
    int Cerca(const T& Item, bool& Trovato) const
    {
        int lo = 0, hi = Count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (confronto_(dati_[static_cast<std::size_t>(mid)], Item) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        Trovato = lo < Count() && confronto_(dati_[static_cast<std::size_t>(lo)], Item) == 0;
        return lo;
    }

    int crescita_;
    TConfronto confronto_;
    std::vector<T> dati_;
};

} // namespace vantor::Classivettorematrice
