/*
 * Lets a page declare its controls and tie each one to a record field in a few calls. A page adds
 * a control, then binds it by the same name through an accessor that turns a record into a field
 * address; the accessor becomes a reader and a writer inside a TLegame, which is handed to the
 * base class. Nothing is copied at that moment: the bindings run later, when the base loads or
 * saves a record. Enabling and visibility are changed separately, by control name, and the enabled
 * state can decide what a binding stores.
 */
#pragma once
// Shared pieces of the check-preference pages: the serviceability rows that
// several pages repeat, the grid columns of the per-storey blocks, and the
// factories of every page.
#include <memory>
#include <string>

#include "prefs/UFramePrefVer_Modello.h"

// The address of a field or sub-record of the record, for the bindings of a
// page. The record is packed: the bindings copy fields through it, never bind a
// reference to them.
#define CAMPO(expr) [](::prefs::TPreferenzeVerifiche& p) { return &p.expr; }

namespace prefs {

class TPagina : public TFramePrefVer {
public:
    using TFramePrefVer::TFramePrefVer;

protected:
    vantor::TNormativa Cod() const { return c_.Normativa(); }
    // Both helpers read the context at each call, so a changed design code is seen by the next
    // rule that runs.
    bool Cod56() const { return Cod() == vantor::TNormativa::DM2008 || Cod() == vantor::TNormativa::DM2018; }

    // One serviceability row: stress box with its two coefficients, optional
    // deflection box with its limit, crack box with its width.
    template <class Cond>
    void RigaSle(const std::string& foglio, Cond cond, const std::string& cbT, const std::string& edFck,
                 const std::string& edFyk, const std::string& cbD, const std::string& edFr, const std::string& cbF,
                 const std::string& edAmp, const std::string& riga)
    {
        // The hint is set in the same statement because controls live in a vector, where a later
        // addition may move them and leave a kept reference dangling.
        Spunta(cbT, foglio, "Tensioni di esercizio").hint = riga;
        Numero(edFck, foglio, "Coefficente moltiplicativo fck", 0, 1, false).hint = riga;
        Numero(edFyk, foglio, "Coefficente moltiplicativo fyk", 0, 1, false).hint = riga;
        // Each binding holds its own copy of cond and calls it again for the record passed in, so
        // no address is kept from one record to another.
        LegaCampo(cbT, [cond](TPreferenzeVerifiche& p) { return &cond(p)->TensioniEse; });
        LegaCampo(edFck, [cond](TPreferenzeVerifiche& p) { return &cond(p)->CoefTensLimCLS; });
        LegaCampo(edFyk, [cond](TPreferenzeVerifiche& p) { return &cond(p)->CoefTensLimACC; });
        if (!cbD.empty()) {
            // Decided at compile time, so a sub-record without FrecciaMax still compiles and gets
            // no deflection controls, even if cbD is given. A type that has FrecciaMax must have
            // Deformabilita too.
            if constexpr (requires(TPreferenzeVerifiche& p) { cond(p)->FrecciaMax; }) {
                Spunta(cbD, foglio, "Deformabilità").hint = riga;
                // Four decimals because the limit is a ratio: 0.004 would lose its digits at the
                // default two.
                Numero(edFr, foglio, "Freccia max (f/l)", 0, 1000000, false).decimali = 4;
                LegaCampo(cbD, [cond](TPreferenzeVerifiche& p) { return &cond(p)->Deformabilita; });
                LegaCampo(edFr, [cond](TPreferenzeVerifiche& p) { return &cond(p)->FrecciaMax; });
            }
        }
        Spunta(cbF, foglio, "Fessurazione").hint = riga;
        Numero(edAmp, foglio, "Ampiezza massima della fessura", 0, 1000000, false, "mm").hint = riga;
        LegaCampo(cbF, [cond](TPreferenzeVerifiche& p) { return &cond(p)->Fessurazione; });
        LegaCampo(edAmp, [cond](TPreferenzeVerifiche& p) { return &cond(p)->AmpiezzaMax; });
    }
    // Changes the flag alone, not the tick or value. For a binding with salvaSoloSeAbilitato,
    // though, disabling a ticked box means it is stored as unticked.
    void Abilita(std::initializer_list<const char*> nomi, bool v)
    {
        for (const char* n : nomi)
            C(n).abilitato = v;
    }
    // Independent of abilitato: the conditional bindings look at the enabled state, so hiding a
    // box does not by itself stop its tick from being stored.
    void Mostra(std::initializer_list<const char*> nomi, bool v)
    {
        for (const char* n : nomi)
            C(n).visibile = v;
    }
    // A tick stored only while its box is enabled, shown as stored.
    void LegaSalvaSeAbilitato(const std::string& nome, std::function<double(const TPreferenzeVerifiche&)> get,
                              std::function<void(TPreferenzeVerifiche&, double)> set)
    {
        TLegame l;
        l.controllo = nome;
        l.get = std::move(get);
        l.set = std::move(set);
        // mostraSoloSeAbilitato stays false, so a stored 1 shows as ticked even in a disabled box,
        // yet saving then writes 0.
        l.salvaSoloSeAbilitato = true;
        Lega(std::move(l));
    }
    template <class Get>
    void LegaSoloSalvataggioAbilitato(const std::string& nome, Get accesso)
    {
        LegaSalvaSeAbilitato(
            nome, Lettore(accesso), Scrittore(accesso));
    }
    // The offset links list position and stored number: with offset 1, item 0 is stored as 1 and a
    // stored 3 selects item 2. Reordering the items therefore changes the meaning of saved
    // records. Here soloSeAbilitato governs both showing and storing.
    template <class Get>
    void LegaIndice(const std::string& nome, Get accesso, int offset = 0, bool soloSeAbilitato = false)
    {
        TLegame l;
        l.controllo = nome;
        l.get = Lettore(accesso);
        l.set = Scrittore(accesso);
        l.offsetIndice = offset;
        l.mostraSoloSeAbilitato = soloSeAbilitato;
        l.salvaSoloSeAbilitato = soloSeAbilitato;
        Lega(std::move(l));
    }
    // Stores the number written in the chosen item, not its position: with items 12, 14 and 16,
    // choosing the second stores 14. The item texts must therefore be numeric.
    template <class Get>
    void LegaVoceNumero(const std::string& nome, Get accesso)
    {
        TLegame l;
        l.controllo = nome;
        l.get = Lettore(accesso);
        l.set = Scrittore(accesso);
        l.modo = TModoLegame::VoceNumero;
        Lega(std::move(l));
    }

    // The default width is one unsigned byte, 0 to 255; a wider field must pass byte explicitly,
    // after voci. The offset counts from the start of a storey's block.
    static TColonnaGriglia Col(std::string header, std::string hint, int larghezza, TTipoCella tipo, int offset,
                               std::vector<std::string> voci = {}, int byte = 1)
    {
        TColonnaGriglia c;
        c.header = std::move(header);
        c.hint = std::move(hint);
        c.larghezza = larghezza;
        c.tipo = tipo;
        c.offset = offset;
        c.voci = std::move(voci);
        c.byte = byte;
        return c;
    }
    // With primoPiano 1, row 0 edits storey 1 and row 2 edits storey 3. leggi and scrivi stay
    // empty, so cells go to the per-storey blocks unless the page sets them afterwards.
    static TGriglia Gr(std::string nome, std::string foglio, int primoPiano, std::vector<TColonnaGriglia> colonne)
    {
        TGriglia g;
        g.nome = std::move(nome);
        g.foglio = std::move(foglio);
        g.primoPiano = primoPiano;
        g.colonne = std::move(colonne);
        return g;
    }
    static const char* const MinDiam;
    static const char* const MaxDiam;
};

// The factories return the base type, so callers need not know the concrete page classes.
std::unique_ptr<TFramePrefVer> CreaPaginaTrave(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaPilastro(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaParete(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaPlatea(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaSTC(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaPlinti(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaVarie(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaOvrum(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaArmature(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaGeotecnica(const TContestoModello& c);
std::unique_ptr<TFramePrefVer> CreaPaginaXlam(const TContestoModello& c);

} // namespace prefs
