#include "platform/nubrel/EsempioMuratura.h"

#include <array>
#include <string>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

namespace nubrel {

void CreaEdificioMuratura(TInputMovra& m)
{
    CreaEdificioMuratura(m, TGrigliaPericolosita::Default());
}

void CreaEdificioMuratura(TInputMovra& m, const TGrigliaPericolosita& griglia)
{
    m.nuovoFile(false);
    const int nPiani = 2;

    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        auto& w = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
        w.Nome = "Mattoni pieni M10";
        w.fk = FkMuraturaEsempio;
        w.fk2 = Fvk0MuraturaEsempio;
        w.E = 1000 * FkMuraturaEsempio;
        w.G = 0.4f * w.E;
        w.Gamma = GammaMMuraturaEsempio;
        w.PesoSpecifico = PesoMuraturaEsempio;
    });

    m.ModificaDatiGenerali([&](TStrutturaDatiGenerali& d) {
        d.Stati.DatiGeneraliInseriti = 1;
        d.Intestazione.Committente = "Esempio";
        d.Intestazione.Comune = "Foligno";
        d.Intestazione.Provincia = "PG";
        d.Intestazione.Oggetto[1] = "Edificio in muratura portante di mattoni pieni su due piani";
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Codici.MetodoVerifica = 0;
        // Walls meshed at 50 cm.
        d.Opzioni.PassoMeshPareti = 50;
        d.TipiSolaio = {SolaioEsempio()};
        // Foligno, zone 1: soil B, flat ground, class II, VN 50 years, with
        // the hazard of its four limit states from the national grid.
        auto& s = d.Sito;
        s.ZonaSismica = 1;
        s.CategoriaSuolo = 2;
        s.CategoriaTopografica = 1;
        s.St = 1.0f;
        s.Latitudine = 42.956;
        s.Longitudine = 12.703;
        s.Altitudine = 234;
        s.Comune = "Foligno";
        s.Provincia = "PG";
        s.VitaNominale = 50;
        s.ClasseUso = 2;
        PericolositaSitoEsempio(s, griglia);
        // Ordinary masonry, NTC 2018 Tab. 7.3.II: q0 = 1.75 alpha_u/alpha_1
        // = 1.75 x 1.8 = 3.15 for a building of more storeys; the designer
        // keeps 2.5 for the openings of the long walls.
        s.q0 = 3.15f;
        s.qX = s.qY = 2.5f;
    }, {1, 2});
    for (int s = 1; s <= nPiani; ++s)
        m.ImpostaPiano(s, "Piano " + std::to_string(s), HPianoMuraturaEsempio);

    // The corners 1 (0, 0), 2 (800, 0), 3 (800, 600), 4 (0, 600).
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(LxMuraturaEsempio, 0);
    m.AggiungiFiloFisso(LxMuraturaEsempio, LyMuraturaEsempio);
    m.AggiungiFiloFisso(0, LyMuraturaEsempio);

    // Four 30 cm walls per storey round the plan counter-clockwise; the two
    // long walls have two windows 80 x 120 cm with their sills at 90 cm,
    // which leave end piers of 250 cm and a middle pier of 140 cm. (With
    // windows of 120 x 140 cm and end piers of 150 cm the end piers, little
    // compressed and bent by the wall's sway, failed in sliding and in-plane
    // bending, NTC 2018 §7.8.2.2.1 and §7.8.2.2.2; with windows 100 wide,
    // piers of 240 and 120 cm, the upper storey's end piers failed in
    // sliding at their head once the ring beams' weight was in the masses.)
    //
    // Every wall carries at each floor the concrete ring beam that ties the
    // floor to the walls (NTC 2018 §7.8.6.1: as wide as the wall, as deep as
    // the floor), 30 x 24 cm at 2500 daN/m³ = 1.8 daN/cm, as loads on its
    // head at the mesh pitch, each the weight of the beam it stands for.
    // On the short walls, which carry no floor, the beam is the head's
    // compression: with their own weight alone (about 430 daN at the head)
    // the floors' accidental torsion took them past the compressed length
    // sliding needs, NTC 2018 §7.8.2.2.2.
    const int muri[4][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    for (int s = 1; s <= nPiani; ++s) {
        for (const auto& w : muri) {
            const int n = m.InserisciMuro(w[0], w[1], s, SpessoreMuraturaEsempio, 4, 1, false);
            auto x = m.Muri.getMuro(n, s);
            if (w[0] == 1 || w[0] == 3) {
                x.NumFori = 2;
                x.Fori[1] = {250, 90, 80, 120};
                x.Fori[2] = {470, 90, 80, 120};
            }
            const float L = m.Muri.getLunghezza(n, s);
            const int passi = static_cast<int>(L / PassoCordoloMuraturaEsempio + 0.5f);
            x.NumCarichiConc = passi + 1;
            for (int i = 0; i <= passi; ++i) {
                const float b = (i == 0 || i == passi) ? PassoCordoloMuraturaEsempio / 2 : PassoCordoloMuraturaEsempio;
                x.CarichiConc[i + 1] = {i * PassoCordoloMuraturaEsempio, x.Altezza, CordoloMuraturaEsempio * b};
            }
            m.Muri.Sostituisci(s, n, x, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::ModificatoUno),
                               false);
        }
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::CreatiPiu));
    }
    // The walls stand on strip footings: their base is held.
    for (int f = 1; f <= 4; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 4 | 8 | 16 | 32, f == 4);

    // The floors span the 600 cm between the long walls, which carry them.
    for (int s = 1; s <= nPiani; ++s) {
        m.InserisciSolaio(m.SolaiMaglie, {1, 2, 3, 4}, s, 1);
        for (const auto& w : {std::array<int, 2>{1, 2}, std::array<int, 2>{3, 4}}) {
            // The floor lies inside the plan, on the right-hand side of each
            // wall's direction as the loads' "Dx" side reckons it.
            TCarico c;
            c.Filo1 = w[0];
            c.Filo2 = w[1];
            c.Tipo = 5;
            c.TipoSolaio1 = c.TipoSolaio2 = 1;
            c.LuceDx = LyMuraturaEsempio;
            c.LuceSx = 0;
            m.InserisciCarico(c, s, false);
        }
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Carichi, CodiceOperazione::CreatiPiu));
    }
    m.SvuotaStoria();
}

} // namespace nubrel
