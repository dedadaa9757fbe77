#pragma once
// Members, addressed (storey, number), with the rebar records of their sections.
#include <array>

#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Gestioneelementi.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {

class TInputMovra;

// Partial connections of a member's released end degrees: per end the six
// values in the order translation X, Y, Z, rotation X, Y, Z of the member's
// local axes (the release bits 0..5), each the degree of fixity 0..1 or,
// with `PerValore`, the spring stiffness (daN/m, daN*m/rad); 0 is a full
// release, and a degree not released stays perfectly connected whatever
// its value. The degree is the solver's: the spring over the end
// segment's own stiffness (EA/L, 3EI/L^3, GJ/L, 3EI/L), k/(k + kref). In the
// model file's own section (TagModello::VincoliInterniAste); a file without
// it releases fully.
struct TVincoliInterniParziali {
    uint8_t PerValore = 0;
    std::array<float, 6> Ini{}, Fin{};
    bool Nulli() const { return *this == TVincoliInterniParziali{}; }
    bool operator==(const TVincoliInterniParziali&) const = default;
};

struct TElementoAsta {
    TAstaMovra Asta;
    TVincoliInterniParziali VincoliParziali;
    std::vector<TFerriAsta> Ferri; // rebar input per section (section index from 1)
    std::vector<TTRV_Dati> Travatura; // the girder of a lattice member (0 or 1 entry)
    // Plinth attachment points of the member, per solver-index slot (format 3).
    vantor::TArrayChk<TVetIndiciSefPlinti, 0, NumSlotSef - 1> IndiciPlinti{};
    // The plinths placed along the member (outside the member's own section
    // of the file: TagModello::PlintiAste).
    TPlintiAsta Plinti;
    template <class A>
    void Visita(A& a)
    {
        a(Asta); a(Ferri); a(Travatura);
        if (a.versione >= 3) a(IndiciPlinti);
    }
    bool operator==(const TElementoAsta&) const = default;
};

class TGestioneAste : public TCollezione<TElementoAsta> {
public:
    void getAsta1(int piano, int num, TAstaMovra& out) const { out = Elem(piano, num).Asta; }
    TAstaMovra getAsta1(int piano, int num) const { return Elem(piano, num).Asta; }
    void getAstaGlob(int glob, int& piano, int& num, TAstaMovra& out) const { out = ElemGlob(glob, piano, num).Asta; }
    TAstaMovra getAstaGlob(int glob) const { int s, n; return ElemGlob(glob, s, n).Asta; }

    int getIndiceSEF(int piano, int num, int slot = 0) const { return Elem(piano, num).Asta.IndiceSef[slot]; }
    void setIndiceSEF(int piano, int num, int indice, int slot = 0) { MutElem(piano, num).Asta.IndiceSef[slot] = indice; }
    void setPrimoElementoFinito(int piano, int num, int indice) { MutElem(piano, num).Asta.PrimoElementoFinito = indice; }
    void setIndiceVerifica(int piano, int num, int indice) { MutElem(piano, num).Asta.IndiceVerifica = indice; }
    void setIndiceSLD(int piano, int num, int indice) { MutElem(piano, num).Asta.IndiceSLD = vantor::NarrowChk<int16_t>(indice); }
    void azzeraIndiciVerifica() { PerOgni([](TElementoAsta& e) { e.Asta.IndiceVerifica = 0; }); }

    // Rebar record of section `sezione` (1-based); false when the member has
    // no rebar input for it.
    bool getFerri(int piano, int num, int sezione, TFerriAsta& out) const
    {
        const auto& f = Elem(piano, num).Ferri;
        if (sezione < 1 || sezione > static_cast<int>(f.size()))
            return false;
        out = f[static_cast<std::size_t>(sezione - 1)];
        return true;
    }
    bool presenzaFerri(int piano, int num) const { return !Elem(piano, num).Ferri.empty(); }
    void setFerri(int piano, int num, std::vector<TFerriAsta> ferri, bool ultimaOpGruppo = true)
    {
        for (const auto& f : ferri)
            for (const auto& g : f.Gruppi)
                if (g.NumBarre > TFerriAsta::MaxBarre)
                    throw vantor::EMovra("Un gruppo di barre ha al massimo 100 barre");
        TElementoAsta e = Elem(piano, num);
        e.Ferri = std::move(ferri);
        Sostituisci(piano, num, e, GetEventoModifica_Info(CodiceElemento::Armature, CodiceOperazione::ModificatoUno), ultimaOpGruppo);
    }
    bool escludiVerifiche(int piano, int num) const { return Elem(piano, num).Asta.Escludi != 0; }

    // Writes the whole member. In a model the column and beam-line records
    // that the member makes take its section type and turn in the same undo
    // step, whoever the writer: the checks, drawings, report and solver
    // input read them from either.
    void Sostituisci(int piano, int num, const TElementoAsta& e, int32_t info, bool ultimaOpGruppo);
    // Section type of the member; its records follow it (Sostituisci).
    void setTipSezione(int piano, int num, int sezione, bool ultimaOpGruppo = true);
    // Sub-kind of the member (ordinary, purlin, bracing, lattice girder...);
    // girder data already entered stays with the member.
    void setSottoTipo(int piano, int num, TTipoElementoAsta tipo, bool ultimaOpGruppo = true)
    {
        switch (tipo) {
        case TTipoElementoAsta::Ordinaria: case TTipoElementoAsta::Arcareccio: case TTipoElementoAsta::Controvento:
        case TTipoElementoAsta::Travatura: case TTipoElementoAsta::AstaReticolare: case TTipoElementoAsta::TraveAccoppiamento:
        case TTipoElementoAsta::CordoloPlinti: case TTipoElementoAsta::NervaturaPlatea: break;
        default: throw vantor::EMovra("Sottotipo d'asta non valido: " + std::to_string(static_cast<int>(tipo)));
        }
        TElementoAsta e = Elem(piano, num);
        e.Asta.SottoTipo = tipo;
        Sostituisci(piano, num, e, Info(), ultimaOpGruppo);
    }
    // Turn of the section about the member's axis (degrees), on top of the
    // section type's own angle; a column's record on its line takes it too,
    // as setTipSezione.
    void setRotazione(int piano, int num, float gradi, bool ultimaOpGruppo = true);
    // Distributed load at the two ends: action kind 1 permanent, 2 variable,
    // 14 non-structural permanent, 9 user action `azioneUtente`.
    void setCaricoRipAsta(int piano, int num, int tipoAzione, int azioneUtente, const TCarDist& ni, const TCarDist& nf,
                          bool ultimaOpGruppo = true)
    {
        TElementoAsta e = Elem(piano, num);
        auto& a = e.Asta;
        switch (tipoAzione) {
        case 1: a.GIni = ni; a.GFin = nf; break;
        case 2: a.QIni = ni; a.QFin = nf; break;
        case 14: a.G2Ini = ni; a.G2Fin = nf; break;
        case 9: a.CarUtenteIni[azioneUtente] = ni; a.CarUtenteFin[azioneUtente] = nf; break;
        default: throw vantor::EMovra("Tipo di azione non valido per un carico ripartito: " + std::to_string(tipoAzione));
        }
        Sostituisci(piano, num, e, Info(), ultimaOpGruppo);
    }
    // Release bits of one end (1 start / 0 end).
    uint8_t getVincoliInterniLiberi(int piano, int num, int inizio) const
    {
        const auto& a = Elem(piano, num).Asta;
        return inizio != 0 ? a.SvincoliIni : a.SvincoliFin;
    }
    void setVincoliInterniAsta(int piano, int num, uint8_t svincoli, int inizio, bool ultimaOpGruppo = true)
    {
        TElementoAsta e = Elem(piano, num);
        (inizio != 0 ? e.Asta.SvincoliIni : e.Asta.SvincoliFin) = svincoli;
        Sostituisci(piano, num, e, Info(), ultimaOpGruppo);
    }
    // ---- lattice beams (AstePREM.cpp). A PREM member has a section of the
    // 'Z' shape; a TBS member a section of a lattice-girder kind.
    bool ePREM(int piano, int num) const;
    bool eTBS(int piano, int num) const;
    bool presenzaAstePREM() const;
    // Floor loads of a lattice beam (daN/m, downward negative, start and end
    // of the member): the fresh slab that the lattice carries while it is
    // cast (first pair), and the permanent loads that condition 1 holds once
    // the slab has set (second pair): the member's own permanent loads, the
    // slab's weight and the beam's own weight having gone to the lattice.
    void getCaricoDaPianta_PREM(int piano, int num, float& fase1Ini, float& fase1Fin, float& fase2Ini,
                                float& fase2Fin) const;
    // The model keeps no cantilever flag on a member: a horizontal member
    // with a free end (`EstremoLibero`) is taken as a cantilever.
    bool eMensola(int piano, int num) const;
    // Whether member (piano, num) ends free on node (pianoNodo, nodo): no
    // other member ends there or passes through it (within 1 cm), no wall
    // ends on its fixed line or has it on its outline, and it has no
    // vertical restraint, vertical spring or plinth. False for a node out
    // of range.
    bool EstremoLibero(int piano, int num, int pianoNodo, int nodo) const;
    // Wall group (the walls' group code, > 0) of a beam that lies in line
    // with a grouped wall meeting one of its ends, on its storey or the one
    // above; 0 when none.
    int getGruppoMuri(int piano, int num) const;
    // True when a wall of the group, on the storey or the one above, ends on
    // the fixed line.
    bool VerificaPresenzaGruppoFilo(int gruppo, int piano, int filo) const;

    // The column on fixed line `filo` between storey `piano` − 1 and `piano`
    // (the member with one end on each), 0 when none.
    int getPosAsta(int filo, int piano) const
    {
        for (int n = 1; n <= numElementi(piano); ++n) {
            const auto& a = Elem(piano, n).Asta;
            if (AstaOrizzontale(a.TipoAsta) || a.Filo1 != filo || a.Filo2 != filo)
                continue;
            if ((a.Piano1 + 1 == piano && a.Piano2 == piano) || (a.Piano2 + 1 == piano && a.Piano1 == piano))
                return n;
        }
        return 0;
    }
    // Seismic isolators are the members of an isolator section type:
    // 'S' (elastomeric) or 'P' (friction pendulum).
    bool eIsolatore(int piano, int num, const vantor2::TEditorTipologieDialog& tipologie) const
    {
        const int t = Elem(piano, num).Asta.Sezione;
        if (t < 1 || t > tipologie.numTipologie())
            return false;
        const uint8_t f = tipologie.Tipologia(t).Forma;
        return vantor2::FormaIsolatore(f);
    }
    bool presenzaIsolatori(const vantor2::TEditorTipologieDialog& tipologie) const
    {
        for (int s = 0; s <= MaxPiani; ++s)
            for (int n = 1; n <= numElementi(s); ++n)
                if (eIsolatore(s, n, tipologie))
                    return true;
        return false;
    }

    // ---- predicates and data of the checks before a calculation
    bool eNonModellata(int piano, int num) const { return Elem(piano, num).Asta.NonModellata != 0; }
    // A lattice (truss) girder: the lattice sub-kind with its girder entered.
    bool eTravatura(int piano, int num) const
    {
        const auto& e = Elem(piano, num);
        return e.Asta.SottoTipo == TTipoElementoAsta::Travatura && !e.Travatura.empty();
    }
    // Heights (mm, in the girder's own plane) of the girder's two supports,
    // start then end (by their first coordinate); false without both.
    bool getQuoteAttacchiTravatura(int piano, int num, float& h1, float& h2) const
    {
        const auto& e = Elem(piano, num);
        if (e.Travatura.empty())
            return false;
        const auto& t = e.Travatura.front();
        const int n = static_cast<int>(t.Nodi.size());
        if (t.Appoggio1 < 0 || t.Appoggio2 < 0 || t.Appoggio1 >= n || t.Appoggio2 >= n)
            return false;
        h1 = t.Nodi[static_cast<std::size_t>(t.Appoggio1)].Y;
        h2 = t.Nodi[static_cast<std::size_t>(t.Appoggio2)].Y;
        return true;
    }
    // Lattice-reinforced members (SER) need section types that this model
    // does not hold: no member is one of them. ePREM and eTBS are with the
    // lattice beams above.
    bool eSer(int, int) const { return false; }
    // Vertical offsets of the two ends from their storey level (cm).
    float getDeltaZIn(int piano, int num) const { return Elem(piano, num).Asta.DeltaZIni; }
    float getDeltaZFin(int piano, int num) const { return Elem(piano, num).Asta.DeltaZFin; }
    // The recommended range of an end offset: kind 1 walls, 2 members
    // (±200 cm, beyond which a storey of its own models the end better).
    static bool verificaDeltaZEstremo(float deltaZ, int tipo)
    {
        const float limite = tipo == 1 ? 100.0f : 200.0f;
        return deltaZ >= -limite && deltaZ <= limite;
    }
    // Members that need a rebar input: reinforced-concrete sections other
    // than isolators, generic shapes and unreinforced foundations.
    bool ferriOk(int piano, int num, const vantor2::TEditorTipologieDialog& tipologie) const
    {
        const int t = Elem(piano, num).Asta.Sezione;
        if (t < 1 || t > tipologie.numTipologie())
            return false;
        const auto& s = tipologie.Tipologia(t);
        return s.TipoMateriale == 0 && !vantor2::FormaIsolatore(s.Forma) &&
               vantor2::FormaTipologia(s.Forma) != vantor2::TFormaTipologia::Generica && !tipologie.getFondNonArmata(t);
    }
    // Plinths placed along the member, as plan points; false when one lies
    // outside the member's plan footprint (its axis widened by half the
    // section's width on each side, and the ends by as much).
    bool getPosPlinti(int piano, int num, std::vector<vantor::TPointS>& pali) const;
    // The plinth type of the plinths along the member (0 none).
    int getTipoPlinto(int piano, int num) const { return Elem(piano, num).Plinti.TipoPlinto; }
    // Places the plinths along a member (a user change, journaled).
    void setPlinti(int piano, int num, const TPlintiAsta& p, bool ultimaOpGruppo = true)
    {
        TElementoAsta e = Elem(piano, num);
        e.Plinti = p;
        Sostituisci(piano, num, e, GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatoUno), ultimaOpGruppo);
    }

    // ---- geometry and weight (GeometriaAste.cpp); they read the owning
    // model's nodes, fixed lines, section types and materials.
    void setModello(TInputMovra* m) { modello_ = m; }
    // Self weight per unit length (daN/m, positive): section area times the
    // unit weight of its material; 0 for a member without section.
    float getPesoProprio(int piano, int num) const;
    // Two angles in degrees: for a beam (kinds 0, 2) the rotation of the
    // section about the member axis, then the plan direction of the axis;
    // for a column (kinds 1, 3) the plan rotation of the section less 90,
    // then the plan rotation of the section.
    void getAngAsta(int piano, int num, double& angolo1, double& angolo2) const;
    // The pieces of the member split at free nodes, each (storey, member),
    // in the direction of the member asked (its start end first); a member
    // never split is its only piece.
    TVetPiano_Num getTrattiAsta(int piano, int num) const;
    // The nodes (storey, node) of the pieces, start to end, split nodes included.
    TVetPiano_Num getTrattiAsta_IdLoc(int piano, int num) const;
    // Solver indices of the plinth attachment points, per slot; written by
    // the preparation, not a user change (neither journaled nor notified).
    TVetIndiciSefPlinti getIndiciSEFPlinti(int piano, int num, int slot = 0) const { return Elem(piano, num).IndiciPlinti[slot]; }
    void setIndiciSEFPlinti(int piano, int num, const TVetIndiciSefPlinti& v, int slot = 0) { MutElem(piano, num).IndiciPlinti[slot] = v; }
    void clearIndiciSEF_Verifiche_Plinti(int slot) { PerOgni([slot](TElementoAsta& e) { e.IndiciPlinti[slot].clear(); }); }
    // Use category and ψ0, ψ1, ψ2 of the member's storey.
    TDestUso getValDestUso(int piano, int num) const;
    // Angle of the fixed line of the member's start (0 for a free node), by global number.
    float getAngFiloFisso(int glob) const;
    // Releases of the `numTratti` solver segments of a member: the member's
    // own release masks and partial values at its two outer ends, fixed
    // inner ends. The six values of an end go in the order of the solver's
    // end assembly (rotations X, Y, Z, then translations X, Y, Z); with
    // `PerValore` they are stiffnesses (daN/m, daN*m/rad), else degrees.
    struct TVincoliTratto {
        uint8_t MascheraIni = 0, MascheraFin = 0;
        bool PerValore = false;
        std::array<float, 6> ValoriIni{}, ValoriFin{};
        bool operator==(const TVincoliTratto&) const = default;
    };
    std::vector<TVincoliTratto> vincoliTrattiAsta(int piano, int num, int numTratti) const;

private:
    const TInputMovra& Modello() const;
    TInputMovra* modello_ = nullptr;
    static int32_t Info() { return GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatoUno); }
};

} // namespace nubrel
