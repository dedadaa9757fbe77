// Capacity-design data of an element read from the model.
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/nubrel/Inputmovra.h"

namespace checkdata {

TDatiGerarchiaElemento DatiGerarchiaElemento(const nubrel::TInputMovra& modello, const TPreferenzeVerifiche& p,
                                             bool escl1, bool escl2, bool escl3)
{
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    TDatiGerarchiaElemento g;
    g.CodiceNorma = d.Codici.Normativa;
    g.ClasseDuttilita = d.Codici.ClasseDuttilita;
    g.LunghezzaIntera = d.Opzioni.LunghezzaIntera != 0;
    g.Attiva = GerarchiaResistenzeAttiva(p, g.CodiceNorma, static_cast<int>(d.Codici.TipoIntervento), escl1, escl2,
                                         escl3);
    return g;
}

} // namespace checkdata
