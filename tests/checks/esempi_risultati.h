#pragma once
// Models and records for the result windows of plinths, steel and timber
// members, balconies and infills: the examples have none of them, so the
// tests build them here, check them through the run's own checkers and
// write them where the run writes them.
#include <cstring>
#include <string>
#include <vector>

#include "checkdata/USolaiVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UVerificaSolai.h"
#include "checks/UVerificaTamponamenti.h"
#include "checks/UVerificheFamiglie.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace esempi_risultati {

// A 30 × 30 column 300 cm high under 60,000 daN on a direct plinth
// 200 × 180 × 60 cm set 20 cm off the column along x, on 30 m of sand.
inline void CreaPlinto(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, tp);
    m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    m.GestioneNodi.setCarichi(1, 1, 1, 0, 0, -60000);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto 200x180";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.B = 200;
    t.L = 180;
    t.H = 60;
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.EccX = 20;
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 3000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    pl.ColonnaStrati = m.ColonneStratigrafiche->aggiungiColonna(c);
    m.ImpostaPlinto(1, 0, pl);
}

// The framed example with, on its top storey, the columns of lines 1 and 3
// of steel (HE 200 B, S275) and timber (GL24h 30 x 30), the beam 1-2 of
// steel (IPE 300) and the beam 1-4 of timber (GL24h 20 x 40).
inline void CreaAcciaioLegno(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
        s.PesoSpecifico = 7850;
        auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
    });
    auto sezione = [](char forma, const std::string& nome, uint8_t mat, float d1, float d2, float d3 = 0,
                      float d4 = 0) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.Nome = nome;
        s.TipoMateriale = mat;
        s.NumMateriale = 1;
        s.D[1] = d1;
        s.D[2] = d2;
        s.D[3] = d3;
        s.D[4] = d4;
        return s;
    };
    const int he = m.AggiungiTipologia(sezione('I', "HE 200 B", checkdata::MatAcciaio, 20, 20, 0.9f, 1.5f));
    const int cl = m.AggiungiTipologia(sezione('R', "Colonna GL24h 30x30", checkdata::MatLegno, 30, 30));
    const int ipe = m.AggiungiTipologia(sezione('I', "IPE 300", checkdata::MatAcciaio, 15, 30, 0.71f, 1.07f));
    const int tl = m.AggiungiTipologia(sezione('R', "Trave GL24h 20x40", checkdata::MatLegno, 20, 40));
    for (int n = 1; n <= m.GestioneAste.numElementi(3); ++n) {
        const auto a = m.GestioneAste.getAsta1(3, n);
        int tipo = 0;
        if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
            tipo = a.Filo1 == 1 ? he : a.Filo1 == 3 ? cl : 0;
        else if (a.Filo1 == 1 && a.Filo2 == 2)
            tipo = ipe;
        else if (a.Filo1 == 1 && a.Filo2 == 4)
            tipo = tl;
        if (tipo != 0)
            m.GestioneAste.setTipSezione(3, n, tipo, false);
    }
    m.SvuotaStoria();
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
