#pragma once
// Common shape of the model's collections: elements numbered from 1 within
// each storey 0..51, a global numbering over all storeys, and every change
// recorded for undo through the model's journal.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Controlli.h"

namespace nubrel {

// The journal of the model: a change gives its inverse and its redo, the
// change-notice info and whether it closes the current group.
class IRegistroModifiche {
public:
    virtual ~IRegistroModifiche() = default;
    virtual void Registra(std::function<void()> annulla, std::function<void()> ripeti, int32_t info, bool ultimaOpGruppo) = 0;
};

// Records `applica` in the journal: it runs now (and on redo); `ripristina`
// runs on undo.
inline void EseguiRegistrato(IRegistroModifiche* r, std::function<void()> applica, std::function<void()> ripristina,
                             int32_t info, bool ultimaOpGruppo)
{
    applica();
    if (r)
        r->Registra(std::move(ripristina), std::move(applica), info, ultimaOpGruppo);
}

// Changes a whole small container with one journal entry (copy before and after).
template <class C, class F>
void ModificaConSnapshot(IRegistroModifiche* r, C& dati, F&& modifica, int32_t info, bool ultimaOpGruppo)
{
    C prima = dati;
    modifica(dati);
    C dopo = dati;
    if (r)
        r->Registra([&dati, prima] { dati = prima; }, [&dati, dopo] { dati = dopo; }, info, ultimaOpGruppo);
}

class TGestioneElementi {
public:
    virtual ~TGestioneElementi() = default;
    // Last storey index with elements, -1 when none.
    virtual int numPiani() const = 0;
    virtual int numElementi(int piano) const = 0;
    int getNumElemsGlob() const
    {
        int n = 0;
        for (int s = 0; s <= MaxPiani; ++s)
            n = vantor::SommaChk(n, numElementi(s));
        return n;
    }
    int getIdGlobale(int piano, int num) const
    {
        if (num < 1 || num > numElementi(piano))
            vantor::LanciaRangeError(num, 1, numElementi(piano));
        int g = num;
        for (int s = 0; s < piano; ++s)
            g += numElementi(s);
        return g;
    }
    // Storey and number of a global number 1..getNumElemsGlob.
    TPianoNum getPianoNum(int glob) const
    {
        int resto = glob;
        if (glob >= 1)
            for (int s = 0; s <= MaxPiani; ++s) {
                if (resto <= numElementi(s))
                    return {s, resto};
                resto -= numElementi(s);
            }
        vantor::LanciaRangeError(glob, 1, getNumElemsGlob());
    }
    void setRegistro(IRegistroModifiche* r) { registro_ = r; }
    // The model's journal, for an editor that journals a table the model
    // has no setter for in the model's own undo groups.
    IRegistroModifiche* getRegistro() const { return registro_; }

protected:
    IRegistroModifiche* registro_ = nullptr;
};

template <class T>
class TCollezione : public TGestioneElementi {
public:
    TCollezione() : el_(MaxPiani + 1) {}
    int numPiani() const override
    {
        for (int s = MaxPiani; s >= 0; --s)
            if (!el_[static_cast<std::size_t>(s)].empty())
                return s;
        return -1;
    }
    int numElementi(int piano) const override { return static_cast<int>(Piano(piano).size()); }

    const T& Elem(int piano, int num) const { return vantor::AtDa(Piano(piano), 1, num); }
    const T& ElemGlob(int glob, int& piano, int& num) const
    {
        const auto pn = getPianoNum(glob);
        piano = pn.Piano;
        num = pn.Num;
        return Elem(piano, num);
    }

    // Appends an element to a storey; returns its number.
    int Inserisci(int piano, const T& e, int32_t info, bool ultimaOpGruppo)
    {
        auto& v = Piano(piano);
        if (v.size() >= 32000)
            throw vantor::EMovra("Raggiunto il numero massimo di elementi del piano");
        const int n = static_cast<int>(v.size()) + 1;
        EseguiRegistrato(
            registro_, [this, piano, e, n] { auto& w = Piano(piano); w.insert(w.begin() + (n - 1), e); },
            [this, piano, n] { auto& w = Piano(piano); w.erase(w.begin() + (n - 1)); }, info, ultimaOpGruppo);
        return n;
    }
    void Sostituisci(int piano, int num, const T& e, int32_t info, bool ultimaOpGruppo)
    {
        const T prima = Elem(piano, num);
        EseguiRegistrato(
            registro_, [this, piano, num, e] { MutElem(piano, num) = e; },
            [this, piano, num, prima] { MutElem(piano, num) = prima; }, info, ultimaOpGruppo);
    }
    // Removes an element; later elements of the storey move down by one.
    void Elimina(int piano, int num, int32_t info, bool ultimaOpGruppo)
    {
        const T prima = Elem(piano, num);
        EseguiRegistrato(
            registro_, [this, piano, num] { auto& w = Piano(piano); w.erase(w.begin() + (num - 1)); },
            [this, piano, num, prima] { auto& w = Piano(piano); w.insert(w.begin() + (num - 1), prima); }, info,
            ultimaOpGruppo);
    }
    // Writes indices set by the preparation and the checks: not a user
    // change, so neither journaled nor notified.
    T& MutElem(int piano, int num) { return vantor::AtDa(Piano(piano), 1, num); }
    void Svuota() { for (auto& v : el_) v.clear(); }

    template <class F>
    void PerOgni(F&& f)
    {
        for (int s = 0; s <= MaxPiani; ++s)
            for (auto& e : el_[static_cast<std::size_t>(s)])
                f(e);
    }
    std::vector<std::vector<T>>& Dati() { return el_; }
    const std::vector<std::vector<T>>& Dati() const { return el_; }

protected:
    std::vector<T>& Piano(int s) { return vantor::At(el_, s); }
    const std::vector<T>& Piano(int s) const { return vantor::At(el_, s); }
    std::vector<std::vector<T>> el_;
};

} // namespace nubrel
