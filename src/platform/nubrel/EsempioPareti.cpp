#include "platform/nubrel/EsempioPareti.h"

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

namespace nubrel {

void CreaEdificioPareti(TInputMovra& m)
{
    CreaEdificioPareti(m, TGrigliaPericolosita::Default());
}

void CreaEdificioPareti(TInputMovra& m, const TGrigliaPericolosita& griglia)
{
    m.nuovoFile(false);

    // Two bays of 5.00 m in X and of 4.50 m in Y, two storeys of 3.00 m.
    const float bx = 500, by = 450, h = 300;
    const int nPiani = 2;

    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione pil;
    pil.Forma = 'R';
    pil.Nome = "Pilastro 30x40";
    pil.NumMateriale = 1;
    pil.NumMateriale2 = 1;
    pil.D[1] = 30;
    pil.D[2] = 40;
    const int tPil = m.AggiungiTipologia(pil);
    // The middle column carries twice the floor of the others, and its
    // joints take the beams of both directions from both sides: 40 x 40
    // (at 30 x 40 the strut of its joint along X would carry 0.90 of the
    // beams' bar forces, NTC 2018 §7.4.4.3.1).
    vantor2::TSezione pilCentrale = pil;
    pilCentrale.Nome = "Pilastro 40x40";
    pilCentrale.D[1] = 40;
    const int tPilCentrale = m.AggiungiTipologia(pilCentrale);
    vantor2::TSezione tra = pil;
    tra.Nome = "Trave 30x50";
    tra.D[2] = 50;
    const int tTra = m.AggiungiTipologia(tra);

    m.ModificaDatiGenerali([&](TStrutturaDatiGenerali& d) {
        d.Stati.DatiGeneraliInseriti = 1;
        d.Intestazione.Committente = "Esempio";
        d.Intestazione.Comune = "Perugia";
        d.Intestazione.Provincia = "PG";
        d.Intestazione.Oggetto[1] = "Edificio in c.a. con vano scala a pareti e platea di fondazione";
        // Walls and raft meshed at 50 cm.
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.PassoMeshPlatee = 50;
        d.TipiSolaio = {SolaioEsempio()};
        // Perugia, zone 2: soil B, flat ground, class II, VN 50 years, with
        // the hazard of its four limit states from the national grid.
        auto& s = d.Sito;
        s.ZonaSismica = 2;
        s.CategoriaSuolo = 2;
        s.CategoriaTopografica = 1;
        s.St = 1.0f;
        s.Latitudine = 43.112;
        s.Longitudine = 12.389;
        s.Altitudine = 493;
        s.Comune = "Perugia";
        s.Provincia = "PG";
        s.VitaNominale = 50;
        s.ClasseUso = 2;
        PericolositaSitoEsempio(s, griglia);
        // Mixed frame and wall structure, CD"B": q0 = 3.0 (NTC 2018 table
        // 7.3.II). The core stands in one corner bay, so the building is not
        // regular in plan: the designer keeps a low q = 2.0.
        s.q0 = 3.0f;
        s.qX = s.qY = 2.0f;
        // With q above 1.5 the walls resist the earthquake as dissipative
        // walls in both directions (NTC 2018 §7.4.3.1, §7.4.4.5).
        d.Regole.TipoStrutturaX.PareteDissipativa = 1;
        d.Regole.TipoStrutturaY.PareteDissipativa = 1;
        // The soil of the general data: the foundation beams' springs.
        d.Materiali.WinklerTrasl = 3;
    }, {1, 2});
    for (int s = 1; s <= nPiani; ++s)
        m.ImpostaPiano(s, "Piano " + std::to_string(s), h);

    // Grid lines 1 2 3 / 4 5 6 / 7 8 9, then the corners of the stair core
    // (10 to 13) inside the bay 2-3-6-5.
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i)
            m.AggiungiFiloFisso(bx * static_cast<float>(i), by * static_cast<float>(j));
    m.AggiungiFiloFisso(600, 100);
    m.AggiungiFiloFisso(850, 100);
    m.AggiungiFiloFisso(850, 350);
    m.AggiungiFiloFisso(600, 350);

    // Columns on the grid lines off the wall of line 7-8-9, beams at every
    // storey above ground.
    const int travi[12][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}};
    for (int s = 1; s <= nPiani; ++s) {
        for (int f = 1; f <= 6; ++f)
            m.InserisciPilastro(f, s, f == 5 ? tPilCentrale : tPil, false);
        for (const auto& t : travi)
            if (!((t[0] == 7 && t[1] == 8) || (t[0] == 8 && t[1] == 9)))
                m.InserisciTrave(t[0], t[1], s, tTra, false);
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::CreatiPiu));
    }

    // The stair core: four 20 cm walls per storey, a door in the first.
    for (int s = 1; s <= nPiani; ++s) {
        for (int i = 0; i < 4; ++i) {
            const int n = m.InserisciMuro(10 + i, 10 + (i + 1) % 4, s, 20, 0, 1, false);
            if (i == 0) {
                auto w = m.Muri.getMuro(n, s);
                w.NumFori = 1;
                w.Fori[1] = {80, 0, 90, 210};
                m.Muri.Sostituisci(s, n, w, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::ModificatoUno), false);
            }
        }
        // The perimeter wall of line 7-9, 25 cm, with two windows per bay.
        for (int f = 7; f <= 8; ++f) {
            const int n = m.InserisciMuro(f, f + 1, s, 25, 0, 1, false);
            auto w = m.Muri.getMuro(n, s);
            w.NumFori = 2;
            w.Fori[1] = {100, 90, 120, 140};
            w.Fori[2] = {300, 90, 120, 140};
            m.Muri.Sostituisci(s, n, w, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::ModificatoUno), false);
        }
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::CreatiPiu));
    }

    // The raft: 50 cm on soil of 3 daN/cm3 under the whole plan.
    const int r = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 6, 9, 8, 7, 4}, 0, 0);
    auto p = m.SolaiPlatee.getMaglia(r, 0);
    p.Spessore = 50;
    p.TipoMateriale = 0;
    p.NumMateriale = 1;
    p.PlateaFondazione = 1;
    p.Winkler = 3;
    p.G2 = 150;
    p.Q = 200;
    m.SolaiPlatee.Sostituisci(0, r, p, GetEventoModifica_Info(CodiceElemento::SolaiPlatee, CodiceOperazione::ModificatoUno), true);
    // The soil takes the vertical loads; the base holds the horizontal ones.
    for (int f = 1; f <= 9; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2, f == 9);

    // Floors on the four bays of both storeys.
    const int campi[4][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}};
    for (int s = 1; s <= nPiani; ++s)
        for (const auto& c : campi)
            m.InserisciSolaio(m.SolaiMaglie, {c[0], c[1], c[2], c[3]}, s, 1);
    for (int s = 1; s <= nPiani; ++s) {
        for (const auto& t : travi) {
            if (t[0] + 1 != t[1])
                continue; // floor panels span along Y onto the beams along X
            // The far bays rest on the wall of line 7-9: its panels carry
            // their half of those bays, as the beams carry theirs.
            TCarico c;
            c.Filo1 = t[0];
            c.Filo2 = t[1];
            c.Tipo = 5;
            c.TipoSolaio1 = c.TipoSolaio2 = 1;
            c.LuceDx = t[0] <= 6 ? by : 0;
            c.LuceSx = t[0] >= 4 ? by : 0;
            m.InserisciCarico(c, s, false);
        }
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Carichi, CodiceOperazione::CreatiPiu));
    }
    m.SvuotaStoria();
}

} // namespace nubrel
