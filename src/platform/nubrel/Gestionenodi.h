#pragma once
// Nodes, addressed (storey, number). Numbers 1..numFili of a storey are the
// nodes on the fixed lines; larger numbers are free nodes on members.
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Gestioneelementi.h"

namespace nubrel {

class TGestioneNodi : public TCollezione<TNodo> {
public:
    // Use category and ψ0, ψ1, ψ2 of the node's storey (general data lent by the model).
    void setDatiGen(const TDatiGen* d) { datiGenUso_ = d; }
    TDestUso getValDestUso(int piano, int nodo) const
    {
        Elem(piano, nodo); // range check
        if (!datiGenUso_)
            throw vantor::ESituazioneNonPrevista("dati generali non collegati");
        return datiGenUso_->getValDestUso(piano);
    }
    void getNodo(int piano, int nodo, TNodo& out) const { out = Elem(piano, nodo); }
    TNodo getNodo(int piano, int nodo) const { return Elem(piano, nodo); }
    void getNodoGlob(int glob, int& piano, int& nodo, TNodo& out) const { out = ElemGlob(glob, piano, nodo); }
    int getIndiceSEF(int piano, int nodo, TTipoIndiceSef& tipo, int slot = 0) const
    {
        const auto& n = Elem(piano, nodo);
        tipo = static_cast<TTipoIndiceSef>(n.TipoIndiceSef[slot]);
        return n.IndiceSef[slot];
    }
    void setIndiceSEF(int piano, int nodo, int indice, TTipoIndiceSef tipo, int slot = 0)
    {
        auto& n = MutElem(piano, nodo);
        n.IndiceSef[slot] = indice;
        n.TipoIndiceSef[slot] = static_cast<uint8_t>(tipo);
    }
    void setIndiceVer(int piano, int nodo, int indice) { MutElem(piano, nodo).IndiceVer = indice; }
    void setIndiceVerPlinto(int piano, int nodo, int indice) { MutElem(piano, nodo).IndiceVerPlinto = indice; }

    void setCoordinate(int piano, int nodo, float x, float y, float z, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.X = x; n.Y = y; n.Z = z;
        Sostituisci(piano, nodo, n, Info(), ultimaOpGruppo);
    }
    // Restraint word: 1, 2, 4 translations x, y, z; 8, 16, 32 rotations.
    void setVincoliEsterni(int piano, int nodo, uint16_t vincoli, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.Vincoli = vincoli;
        Sostituisci(piano, nodo, n, Info(), ultimaOpGruppo);
    }
    void setMolle(int piano, int nodo, const vantor::TArrayChk<float, 1, 6>& k, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.Molle = k;
        Sostituisci(piano, nodo, n, Info(), ultimaOpGruppo);
    }
    void setCarichi(int piano, int nodo, int azioneUtente, float fx, float fy, float fz, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.Forze[azioneUtente] = {};
        n.Forze[azioneUtente][1] = fx; n.Forze[azioneUtente][2] = fy; n.Forze[azioneUtente][3] = fz;
        Sostituisci(piano, nodo, n, Info(), ultimaOpGruppo);
    }
    // Moments (daN*m, global axes) of the node in user condition `azioneUtente`.
    void setMomenti(int piano, int nodo, int azioneUtente, float mx, float my, float mz, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.Momenti[azioneUtente] = {};
        n.Momenti[azioneUtente][1] = mx; n.Momenti[azioneUtente][2] = my; n.Momenti[azioneUtente][3] = mz;
        Sostituisci(piano, nodo, n, Info(), ultimaOpGruppo);
    }
    // The node's strengthening record (0 none): the checks read it, the
    // calculation does not.
    void setIdFrp(int piano, int nodo, int32_t id, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.IdFrp = id;
        Sostituisci(piano, nodo, n, GetEventoModifica_Info(CodiceElemento::Consolidamenti, CodiceOperazione::ModificatoUno),
                    ultimaOpGruppo);
    }
    void setTipoPlinto(int piano, int nodo, int tipo, bool ultimaOpGruppo = true)
    {
        TNodo n = Elem(piano, nodo);
        n.TipoPlinto = tipo;
        Sostituisci(piano, nodo, n, Info(), ultimaOpGruppo);
    }
    // Eight presence flags: restraints, springs, loads, masses, restraint
    // (again, as the callers read the 5th), settlements, constraint, plinth.
    std::vector<bool> esisteValore(int piano, int nodo) const
    {
        const auto& n = Elem(piano, nodo);
        bool molle = false, forze = false, cedimenti = false;
        for (float k : n.Molle) molle = molle || k != 0;
        for (const auto& f : n.Forze) for (float v : f) forze = forze || v != 0;
        cedimenti = n.ConCedimenti();
        return {n.Vincoli != 0, molle, forze, n.Massa != 0, n.Vincoli != 0, cedimenti, n.NumVincolo > 0, n.TipoPlinto > 0};
    }

private:
    static int32_t Info() { return GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatoUno); }
    const TDatiGen* datiGenUso_ = nullptr;
};

} // namespace nubrel
