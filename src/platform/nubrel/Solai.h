#pragma once
// Slab panels (floors, rafts and plates, vaults), addressed (number, storey).
#include <functional>

#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Filifissi.h"
#include "platform/nubrel/Gestioneelementi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {

class TSolai : public TCollezione<TSol> {
public:
    explicit TSolai(int codiceElemento = CodiceElemento::SolaiMaglie) : codice_(codiceElemento) {}
    TSol getMaglia(int num, int piano) const { return Elem(piano, num); }
    TSol getMagliaGlob(int glob, int& piano, int& num) const { return ElemGlob(glob, piano, num); }
    // Panel with the side f1 -> f2 among its edges: side 0 in that direction
    // (panel on the left of f1 -> f2 for a counter-clockwise outline), side 1
    // in the opposite one. 0 when none.
    int getNumMagliaFF(int f1, int f2, int piano, int lato) const
    {
        for (int n = 1; n <= numElementi(piano); ++n) {
            const auto& s = Elem(piano, n);
            for (int i = 1; i <= s.NumVertici; ++i) {
                const int a = s.Vertici[i], b = s.Vertici[i == s.NumVertici ? 1 : i + 1];
                if ((lato == 0 && a == f1 && b == f2) || (lato != 0 && a == f2 && b == f1))
                    return n;
            }
        }
        return 0;
    }
    // Fixed lines of the outline as text ("1-2-5-4").
    std::string getElencoFiliFissi(int piano, int num) const
    {
        const auto& s = Elem(piano, num);
        std::string r;
        for (int i = 1; i <= s.NumVertici; ++i)
            r += (i > 1 ? "-" : "") + std::to_string(s.Vertici[i]);
        return r;
    }
    // 0 raft on ground, 1 plate, 2 vault collection panel.
    int getTipologiaPiastra(int num, int piano) const
    {
        const auto& s = Elem(piano, num);
        if (s.PlateaFondazione != 0 || s.SuTerreno != 0)
            return 0;
        return codice_ == CodiceElemento::Volte ? 2 : 1;
    }
    float getSpessore(int num, int piano) const { return Elem(piano, num).Spessore; }
    bool escludiVerifiche(int num, int piano) const { return Elem(piano, num).Escludi != 0; }
    int getIndiceSEF(int num, int piano, int slot = 0) const { return Elem(piano, num).IndiceSef[slot]; }
    void setIndiceSEF(int num, int piano, int indice, int slot = 0) { MutElem(piano, num).IndiceSef[slot] = indice; }
    void setNumStc(int num, int piano, int v) { MutElem(piano, num).NumStc = v; }
    void setNumPlat(int num, int piano, int v) { MutElem(piano, num).NumPlat = v; }
    int CodiceElementoModifica() const { return codice_; }
    // The plinths under a panel: their positions (space points) and type.
    void getPosPlinti(int num, int piano, std::vector<vantor::TPoint3DS>& pos) const { pos = Elem(piano, num).Plinti.Posizioni; }
    int getTipoPlinto(int num, int piano) const { return Elem(piano, num).Plinti.TipoPlinto; }
    // Places the plinths under a panel (a user change, journaled).
    void setPlinti(int num, int piano, int tipo, const std::vector<vantor::TPoint3DS>& pos, bool ultimaOpGruppo = true)
    {
        TSol s = Elem(piano, num);
        s.Plinti.TipoPlinto = tipo;
        s.Plinti.Posizioni = pos;
        s.Plinti.Indici = {};
        Sostituisci(piano, num, s, GetEventoModifica_Info(codice_, CodiceOperazione::ModificatoUno), ultimaOpGruppo);
    }
    // Solver indices of the plinths' nodes, per slot; written by the
    // preparation, not a user change (neither journaled nor notified).
    TVetIndiciSefPlinti getIndiciSEFPlinti(int num, int piano, int slot = 0) const { return Elem(piano, num).Plinti.Indici[slot]; }
    void setIndiciSEFPlinti(int num, int piano, const TVetIndiciSefPlinti& v, int slot = 0) { MutElem(piano, num).Plinti.Indici[slot] = v; }
    void clearIndiciSEF_Verifiche_Plinti(int slot) { PerOgni([slot](TSol& s) { s.Plinti.Indici[slot].clear(); }); }
    // Use category and ψ0, ψ1, ψ2 of a panel: its own category when it has
    // one, else its storey's.
    TDestUso getValDestUso(int num, int piano) const
    {
        const auto& s = Elem(piano, num);
        if (!datiGen_)
            throw vantor::ESituazioneNonPrevista("solai senza dati generali");
        if (s.DestUso == 0)
            return datiGen_->getValDestUso(piano);
        const auto p = datiGen_->GetCoeffPsi(s.DestUso);
        return {s.DestUso, p[0], p[1], p[2]};
    }
    void setContesto(const TFiliFissi* fili, const TDatiGen* datiGen) { fili_ = fili; datiGen_ = datiGen; }

    // Plan outline (cm), vertices in stored order.
    vantor::TVetPointS getPoligono2D(int num, int piano) const
    {
        const auto& s = Elem(piano, num);
        vantor::TVetPointS r;
        for (int i = 1; i <= s.NumVertici; ++i) {
            const auto f = Fili().getFilo(s.Vertici[i]);
            r.push_back({f.X, f.Y});
        }
        return r;
    }
    // Outline at the storey's level lowered by the panel's drop; `nodi`
    // receives the node number of each vertex.
    vantor::TVetPoint3DS getPoligono3D(int num, int piano, std::vector<int>* nodi = nullptr) const
    {
        const auto& s = Elem(piano, num);
        const float z = static_cast<float>(datiGen_ ? datiGen_->getQuotaPiano(piano) : 0.0) - s.AbbassamentoZ;
        vantor::TVetPoint3DS r;
        if (nodi) nodi->clear();
        for (int i = 1; i <= s.NumVertici; ++i) {
            const auto f = Fili().getFilo(s.Vertici[i]);
            r.push_back({f.X, f.Y, z});
            if (nodi) nodi->push_back(s.Vertici[i]);
        }
        return r;
    }
    // Plan area (cm², positive for either orientation).
    double getArea(int num, int piano) const
    {
        const auto p = getPoligono2D(num, piano);
        double a = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto& u = p[i];
            const auto& v = p[(i + 1) % p.size()];
            a += static_cast<double>(u.X) * v.Y - static_cast<double>(v.X) * u.Y;
        }
        return std::abs(a) / 2;
    }
    // Strengthening items of a vault whose plan rectangle no longer lies
    // on the vault are removed (no undo step of its own); true when any was
    // (OperazioniVerificaModello.cpp).
    bool eliminaConsolidamentiNonValidi(int num, int piano);
    // Floor panels (numbers) of a storey that pass part of their load to
    // nothing: a side across the joists (which the joists rest on) with
    // nothing to rest on; `appoggio(f1, f2)` answers whether a beam or a
    // wall joins the two fixed lines on that storey.
    std::vector<int> getListaSolaiConPerditaCarico(int piano, const std::function<bool(int, int)>& appoggio) const;

    // Outline checks shared by every creator.
    static void ControllaMaglia(const TSol& s)
    {
        if (s.NumVertici < 3 || s.NumVertici > TSol::MaxVertici)
            throw vantor::EMovra("Un solaio deve avere da 3 a 30 vertici");
    }

private:
    const TFiliFissi& Fili() const
    {
        if (!fili_)
            throw vantor::ESituazioneNonPrevista("solai senza fili fissi");
        return *fili_;
    }
    int codice_;
    const TFiliFissi* fili_ = nullptr;
    const TDatiGen* datiGen_ = nullptr;
};

} // namespace nubrel
