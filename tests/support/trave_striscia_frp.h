// An existing 30 x 50 beam of 400 cm on the existing example's materials,
// whose model member carries a carbon strip (one ply of 1.2 mm, 10 cm wide)
// on its bottom face along the whole span: the FRP fixture of the checks'
// domain and of the assessment's steps, which must read it alike.
#pragma once

#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace prove {

struct TTraveStrisciaFrp {
    int Tipologia = 0; // the beam's section type
    int Trave = 0;     // its member of storey 1
    nubrel::TRecordFrp Striscia;
};

inline TTraveStrisciaFrp TraveConStrisciaFrp(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsistente(m);
    for (int s = 0; s <= 1; ++s)
        for (const float x : {0.0f, 400.0f}) {
            nubrel::TNodo n;
            n.X = x, n.Y = 0, n.Z = 300.0f * static_cast<float>(s);
            m.GestioneNodi.Inserisci(s, n, 0, true);
        }
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "Trave 30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    TTraveStrisciaFrp f;
    f.Tipologia = m.AggiungiTipologia(t);
    nubrel::TElementoAsta b;
    b.Asta.Filo1 = 1, b.Asta.Piano1 = 1, b.Asta.Filo2 = 2, b.Asta.Piano2 = 1;
    b.Asta.TipoAsta = nubrel::TTipoAsta::Trave;
    b.Asta.Sezione = static_cast<int16_t>(f.Tipologia);
    b.Asta.IndiceVerifica = 1;
    f.Trave = m.GestioneAste.Inserisci(1, b, 0, true);
    auto& fm = m.EditorMateriali.Frp(1);
    fm.Nome = "Carbonio";
    fm.Efd = 165, fm.EpsFk = 17, fm.EtaA = 0.85f, fm.GammaFd = 1.2f;
    f.Striscia.Imposta(1, 1, 4, 0, 0);
    f.Striscia.Byte.Set<float>(694, 10);
    f.Striscia.Byte.Set<uint8_t>(698, 1);
    f.Striscia.Byte.Set<float>(699, 100);
    f.Striscia.Byte.Set<uint8_t>(703, 1);
    f.Striscia.Byte.Set<float>(704, 1.2f);
    m.GestioneAste.MutElem(1, f.Trave).Asta.IdFrp = m.AggiungiFrp(f.Striscia);
    return f;
}

} // namespace prove
