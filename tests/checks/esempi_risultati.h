#pragma once
// Models and records for the result windows of plinths, steel and timber
// members, balconies and infills: the examples have none of them, so the
// tests build them here, check them through the run's own checkers and
// write them where the run writes them.
#include <cstring>
#include <string>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace esempi_risultati {

// A 30 × 30 column on a direct plinth set 20 cm off it, on sand.
inline void CreaPlinto(nubrel::TInputMovra& m) { nubrel::CreaPlintoIsolatoEsempio(m); }

// The framed example with steel and timber members on its top storey.
inline void CreaAcciaioLegno(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    nubrel::AcciaioLegnoUltimoPianoEsempio(m);
}

// A 150 cm balcony on beam 1 of the first storey of the framed example,
// checked by the run's balcony checker and written as the only record of
// ".Balconi" with its entry in ".BalRis". Returns the checker's verdict.
inline bool ScriviBalcone(checks::TRisorseVerifica& r, const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TBalcone b;
    b.AppTrave = true;
    b.Piano = 1;
    b.NumApp = 1;
    b.lato = nubrel::TLatoSbalzo::Destro;
    b.NumMaterSolaio = 1;
    b.PuntoBaseIx = 0;
    b.PuntoBaseFx = 500;
    b.appoggio.X = 250;
    b.appoggio.Y = 0;
    b.appoggio.Z = 320;
    b.appoggio.G1Dx = 300;
    b.appoggio.G2Dx = 200;
    b.appoggio.QDx = 400;
    b.sbalzo.Esiste = 1;
    b.sbalzo.Luce = 150;
    b.sbalzo.CaricoPunta = 100;
    const auto img = vantor2::ImmagineDi(b);
    std::vector<uint8_t> rec(img.data(), img.data() + checkdata::TBalcone::Dimensione);
    const bool ok = checks::VerificaBalconeRecord(rec, r);
    if (auto rinvio = r.PrendiRinvio())
        rinvio();
    vantor::SalvaFileSicuro(base + ".Balconi", rec.data(), rec.size());
    // Written as the check run writes it: stamped with the run's others.
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Balconi});
    return ok;
}

// An infill of two pieces under a tie beam, as the checker fills its record:
// the lower piece passes, the upper fails the seismic check (code 9).
inline std::vector<uint8_t> RecordTamponamento()
{
    checks::TRecordTamponamento t;
    t.Filo1 = 3;
    t.Filo2 = 4;
    t.NumCarico = 2;
    t.Piano = 1;
    t.Tipologia = 1;
    t.Cordolo = true;
    t.QuotaCordolo = 150;
    checks::TRifPanCalcXMovra a;
    a.L = 480, a.H = 145, a.s = 30, a.W = 1566, a.Ta = 0.042f, a.Fa = 350.5f, a.Cs = 2.41f, a.Cod = 0;
    a.Hk = 100, a.Cs_Hk = 3.5f, a.Cod_Hk = 0;
    checks::TRifPanCalcXMovra b = a;
    b.H = 140, b.W = 1512, b.Fa = 620.25f, b.Cs = 0.83f, b.Cod = checks::CodTampSismica;
    t.Risultati = {a, b};
    t.Esito = checkdata::EV_KO;
    std::vector<uint8_t> rec(checks::DimRecordTamponamento);
    checks::ScriviRecordTamponamento(t, rec);
    return rec;
}

} // namespace esempi_risultati
