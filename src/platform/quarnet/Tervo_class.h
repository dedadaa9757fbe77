#pragma once
// Capacity design of a steel beam-column node: the node's general data,
// its steel materials and sections, its columns and beams go in; Calcolo
// compares, in each of the node's two seismic directions, the sum of the
// columns' plastic moments reduced by their axial force with γRd times the
// sum of the beams' plastic moments:
//   ΣMc,pl,Rd ≥ γRd ΣMb,pl,Rd        (NTC § 7.5.4.2; EN 1998-1 (4.29))
// Mpl,Rd = Wpl fy / γM0; the reduction by N of rolled I and H profiles is
// EN 1993-1-1 6.2.9.1(5): about y-y MN = Mpl (1 − n)/(1 − 0.5 a) ≤ Mpl, none
// while N ≤ 0.25 Npl,Rd and N ≤ 0.5 hw tw fy/γM0 (6.33); about z-z none
// while N ≤ hw tw fy/γM0 (6.34) or n ≤ a, else Mpl [1 − ((n − a)/(1 − a))²];
// n = N/Npl,Rd, a = min((A − 2 b tf)/A, 0.5). A column bends about the
// profile axis at right angles to the direction; a beam counts in the
// direction it is nearer to (whole: a skew beam is not split, which can
// only make the check stricter).
//
// The object writes its whole state as one versioned block into a stream
// and reads it back from the block's start (the node's calculation in the
// ".GerResRis" file): a block that is not ours, of a later version, or cut
// short raises EFileDanneggiato with an Italian message.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/quarnet/Tervo_tipi.h"
#include "platform/vantor/Flussi.h"

namespace quarnet {

class Ttervo_Class {
public:
    static constexpr uint32_t FirmaBlocco = 0x56524554; // "TERV"
    static constexpr int32_t VersioneBlocco = 1;

    void Clear();
    void SetDatiGenerali(const TTervo_DatiGenerali& d);
    // Materials and sections at index 1, 2, ... (the index is the entry's
    // number, at most 10 materials).
    void SetMateriale(int indice, const TTervo_Materiale& m);
    // Computes the section's properties from the catalogue (an unknown
    // profile raises an Italian error).
    void AddTipologia(int indice, const TTervo_Tipologia& t);
    void AddPilastro(const TTervo_Pilastro& p);
    void AddAsta(const TTervo_Asta& a);

    void Calcolo();

    void Salva_Stream(vantor::TFlusso& s) const;
    void Apri_Stream(vantor::TFlusso& s);
    void Esporta(Ttervo_Export& e) const;

    const TTervo_Risultati& Risultati() const { return e_.Risultati; }
    double RapportoMin() const { return e_.Risultati.RapportoMin; }
    bool Fallita() const { return e_.Risultati.Fallita; }

private:
    const TTervo_Materiale& Materiale(int indice) const;
    const TSezOmbrik& Sezione(int indice) const;
    Ttervo_Export e_;
};

// Plastic moment of a profile about its strong (y) or weak (z) axis,
// reduced by the axial force N (N·mm; N in N, either sign).
double MomentoPlasticoRidotto(const TSezOmbrik& s, char asse, double fy, double gammaM0, double N);

} // namespace quarnet
