// "Ferri Solaio" in the formwork plan's CAD editor on the example's storey
// 1: the strip under a picked point, its scheme placed as one block at the
// chosen point (one undo step, the stored plan written), the refusals of a
// strip that cannot have one, the block leaving with its insertion.
// Expected values: riferimenti/editor_carpenteria_schemi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/carpenterie/UEditorCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "support/ControlloDxf.h"
#include "support/piante_ripristinate.h"
#include "EsempioDisegni.h"

namespace editor_carpenteria_schemi {

namespace fs = std::filesystem;
using drawings::carpenterie::TCarpenteria;
using drawings::carpenterie::TEditorCarpenteria;
using vantor::DxfTipo;
using vantor::TPointD;

std::string Leggi(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The frame of a placed scheme: its lines and polylines, in plan
// coordinates (the block is based where it is inserted).
struct TRiquadro {
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
};
TRiquadro Cornice(const vantor::DxfBlocco& b, TPointD ins)
{
    TRiquadro r;
    for (const auto& e : b.entita)
        if (e.tipo == DxfTipo::Linea || e.tipo == DxfTipo::Polilinea)
            for (const auto& p : e.punti) {
                const double x = p.X - b.base.X + ins.X, y = p.Y - b.base.Y + ins.Y;
                r.x0 = std::min(r.x0, x), r.x1 = std::max(r.x1, x);
                r.y0 = std::min(r.y0, y), r.y1 = std::max(r.y1, y);
            }
    return r;
}

TPointD Baricentro(const vantor::TVetPointS& v)
{
    TPointD g{0, 0};
    for (const auto& p : v)
        g.X += p.X / static_cast<double>(v.size()), g.Y += p.Y / static_cast<double>(v.size());
    return g;
}

// Reference: riferimenti/editor_carpenteria_schemi.py.
TEST(EditorCarpenteriaSchemi, SchemaDellaStrisciaComeBloccoConAnnullaERifiuti)
{
    // The example loads its own check preferences: the process's are put
    // back at the end for the tests that follow, with the working base the
    // example left.
    const checkdata::TPreferenzeVerifiche prefPrima = checkdata::PreferenzeVerifiche();
    auto& es = esempio_disegni::EsempioCalcolato("esempio.mvq");
    // The plans this test saves into the shared example are put back.
    prove::TPianteRipristinate piante(es.Base);
    const fs::path basePrima = checkdata::NomeFileTmp();
    auto& stati = es.Modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    const auto statiPrima = stati;
    stati.StatoCalcolo = stati.StatoVerifiche = 2;
    checkdata::ImpostaNomeFileTmp(es.Base);
    struct TRipristina {
        nubrel::TStatiModello& s;
        nubrel::TStatiModello p;
        fs::path b;
        checkdata::TPreferenzeVerifiche pref;
        ~TRipristina()
        {
            s = p;
            checkdata::ImpostaNomeFileTmp(b);
            checkdata::PreferenzeVerifiche() = pref;
        }
    } ripristina{stati, statiPrima, basePrima, prefPrima};

    TCarpenteria c(es.Modello);
    c.NomeFileTmp = es.Base;
    c.PianoCorrente = 1;
    // The plan without the schemes under it: the editor places them.
    c.CarpentOpz.Opz.Sol_Sch = false;
    c.CarpentOpz.Opz.Bal_Sch = false;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    ASSERT_EQ(c.NumTraCon, 1);
    c.SalvaDisegnoPiano();
    const std::string filePrima = Leggi(c.NomeFile());
    auto& d = c.DXFReader1.Disegno();
    TEditorCarpenteria ed(d);
    int salvati = 0;
    ed.Salva = [&] {
        c.SalvaDisegnoPiano();
        ++salvati;
    };
    const std::size_t n0 = d.entita.size(), b0 = d.blocchi.size();

    // The strip under a point of each of its span panels.
    for (int s = 0; s <= c.NumTraCon; ++s) {
        const auto& tr = c.TrCont[static_cast<std::size_t>(s)];
        for (int i = 1; i < tr.numAppoggi; ++i)
            EXPECT_EQ(drawings::carpenterie::StrisciaSottoPunto(c, Baricentro(c.ContornoPannelloSolaio(tr.appoggi[i].Filo))), s);
    }
    EXPECT_EQ(drawings::carpenterie::StrisciaSottoPunto(c, {-1e5, -1e5}), -1);
    // The pointer over strip 0: its name, its span panels lit up, no refusal.
    {
        const auto& tr0 = c.TrCont[0];
        const auto s = drawings::carpenterie::SolaioSottoCursore(
            ed, c, Baricentro(c.ContornoPannelloSolaio(tr0.appoggi[1].Filo)));
        EXPECT_EQ(s.indice, 0);
        EXPECT_EQ(s.nome, "STC" + std::to_string(tr0.NumSchema));
        EXPECT_EQ(s.rifiuto, "");
        EXPECT_EQ(static_cast<int>(s.contorni.size()), tr0.numAppoggi - 1);
        EXPECT_EQ(drawings::carpenterie::SolaioSottoCursore(ed, c, {-1e5, -1e5}).indice, -1);
    }

    // The preview's frame: the scheme's 1048 x 652, the plan left as it was.
    {
        const double x0 = c.Jqxmin, y1 = c.Jqymax;
        const auto m = drawings::carpenterie::MisuraSchemaSolaio(c, 0);
        EXPECT_NEAR(m.Larghezza, 1048, 1e-2);
        EXPECT_NEAR(m.Altezza, 652, 1e-2);
        EXPECT_EQ(d.entita.size(), n0);
        EXPECT_EQ(d.blocchi.size(), b0);
        EXPECT_EQ(c.Jqxmin, x0);
        EXPECT_EQ(c.Jqymax, y1);
        EXPECT_EQ(salvati, 0);
        EXPECT_EQ(drawings::carpenterie::MisuraSchemaSolaio(c, 7).Larghezza, 0);
    }
    const TPointD P{100, -1500};
    const auto& tr = c.TrCont[0];
    const int i = drawings::carpenterie::InserisciSchemaSolaio(ed, c, 0, P);
    EXPECT_EQ(salvati, 1);
    // One insertion on the plan, one block.
    ASSERT_EQ(d.entita.size(), n0 + 1);
    ASSERT_EQ(d.blocchi.size(), b0 + 1);
    const auto ins = d.entita.at(static_cast<std::size_t>(i));
    EXPECT_EQ(ins.tipo, DxfTipo::Inserto);
    const std::string nome = "STC" + std::to_string(tr.NumSchema) + "P1";
    EXPECT_EQ(ins.blocco, nome);
    EXPECT_EQ(ins.layer, "TRAVETTI");
    EXPECT_NEAR(ins.punti.at(0).X, 100, 1e-9);
    EXPECT_NEAR(ins.punti.at(0).Y, -1500, 1e-9);
    const auto* b = d.TrovaBlocco(nome);
    ASSERT_NE(b, nullptr);
    // The block's frame: the routine's 1048 x 652 with its top-left corner
    // at the clicked point.
    const TRiquadro r = Cornice(*b, ins.punti[0]);
    EXPECT_NEAR(r.x0, 100, 1e-2);
    EXPECT_NEAR(r.x1, 1148, 1e-2);
    EXPECT_NEAR(r.y1, -1500, 1e-2);
    EXPECT_NEAR(r.y0, -2152, 1e-2);
    int ferri = 0;
    for (const auto& e : b->entita)
        ferri += e.tipo == DxfTipo::Testo && e.layer == "QUOTE_FERRI" && e.testo == "1\xC3\x98" "12 L=478";
    EXPECT_EQ(ferri, 2);
    EXPECT_EQ(ed.InserimentoSchema("NumeroSolaio", tr.NumSchema), i);
    // The stored plan holds it and passes the DXF check.
    EXPECT_NE(Leggi(c.NomeFile()), filePrima);
    const fs::path dxf = c.NomeFile().string() + "_schema_editor.dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    // The same strip again: refused, nothing changed.
    try {
        drawings::carpenterie::InserisciSchemaSolaio(ed, c, 0, {2000, -1500});
        ADD_FAILURE() << "schema ripetuto accettato";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "I ferri sono gi\xC3\xA0 presenti, si deve prima cancellarli");
    }
    EXPECT_EQ(d.entita.size(), n0 + 1);
    EXPECT_EQ(salvati, 1);

    // Undo: block and insertion gone, the stored plan as before.
    ASSERT_TRUE(ed.Annulla());
    EXPECT_EQ(d.entita.size(), n0);
    EXPECT_EQ(d.blocchi.size(), b0);
    EXPECT_EQ(d.TrovaBlocco(nome), nullptr);
    EXPECT_EQ(Leggi(c.NomeFile()), filePrima);

    // A strip whose check failed or was not run gets no scheme.
    for (const uint8_t esitoStriscia : {checkdata::EV_KO, checkdata::EV_None}) {
        c.TrCont[1].EsitoVerifica = esitoStriscia;
        const std::string atteso = "Schema STC" + std::to_string(c.TrCont[1].NumSchema) + " non inserito: " +
                                   (esitoStriscia == checkdata::EV_KO ? "verifica non soddisfatta" : "verifica non eseguita") +
                                   " (si disegnerebbero solo il contorno e la nota)";
        EXPECT_EQ(drawings::carpenterie::RifiutoSchemaSolaio(ed, c, 1), atteso);
        EXPECT_THROW(drawings::carpenterie::InserisciSchemaSolaio(ed, c, 1, P), vantor::EMovra);
        EXPECT_EQ(d.entita.size(), n0);
        EXPECT_EQ(d.blocchi.size(), b0);
    }
    c.TrCont[1].EsitoVerifica = checkdata::EV_OK;
    // A dry or composite floor: its scheme is not a cast joist's, refused.
    for (const uint8_t secco : {5, 8, 10, 11}) {
        const uint8_t tipoPrima = c.TrCont[1].TipoSolaio;
        c.TrCont[1].TipoSolaio = secco;
        EXPECT_EQ(drawings::carpenterie::RifiutoSchemaSolaio(ed, c, 1),
                  "Schema STC" + std::to_string(c.TrCont[1].NumSchema) +
                      " non inserito: solaio a secco o composto, il suo schema non \xC3\xA8 quello dei travetti in c.a.");
        EXPECT_THROW(drawings::carpenterie::InserisciSchemaSolaio(ed, c, 1, P), vantor::EMovra);
        EXPECT_EQ(d.entita.size(), n0);
        c.TrCont[1].TipoSolaio = tipoPrima;
    }

    // Placed again and deleted: the block leaves with its only insertion.
    const int j = drawings::carpenterie::InserisciSchemaSolaio(ed, c, 1, P);
    const std::string nome2 = d.entita.at(static_cast<std::size_t>(j)).blocco;
    ASSERT_NE(d.TrovaBlocco(nome2), nullptr);
    ed.AEntityEvid = {j};
    ed.Cancella();
    EXPECT_EQ(d.TrovaBlocco(nome2), nullptr);
    EXPECT_EQ(d.entita.size(), n0);
}

// "Ferri Balcone": two balconies 150 deep on the beams 1-2 (x 0 .. 300) and
// 2-3 (x 300 .. 700) of storey 1, over y 0 .. 150 (the left normal of the
// beams' way along +x; riferimenti/carpenterie_schemi.py, balconies); the
// first satisfied, the second failed. The first's scheme becomes one block
// framed as the plan's routine draws it at the same point; the second is
// refused.
TEST(EditorCarpenteriaSchemi, SchemaDelBalconeComeBlocco)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->nuovoFile(false);
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    nubrel::TTipoSolaio ts;
    ts.Numero = 1;
    ts.Solaio.Nome = "20+4";
    ts.Solaio.Tipo = 1;
    ts.Solaio.Spessore = 24;
    ts.Solaio.SpessoreSoletta = 4;
    ts.Solaio.Interasse = 50;
    ts.Solaio.LarghezzaTravetto = 10;
    m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio.push_back(ts);
    m->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    m->DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "T30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    const int tt = m->AggiungiTipologia(t);
    m->ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {300, 0}, {700, 0}})
        m->AggiungiFiloFisso(q[0], q[1]);
    const int t1 = m->InserisciTrave(1, 2, 1, tt), t2 = m->InserisciTrave(2, 3, 1, tt);
    for (const auto& ff : {std::array<int, 2>{1, 2}, {2, 3}}) {
        nubrel::TCarico c;
        c.Filo1 = ff[0], c.Filo2 = ff[1];
        c.Tipo = 3;
        c.LatoDx.Sporto1 = c.LatoDx.Sporto2 = 150;
        c.LatoDx.TipoSolaio = 1;
        m->InserisciCarico(c, 1);
    }
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_carpenteria_schemi_balconi";
    fs::remove_all(d);
    fs::create_directories(d);
    const fs::path basePrima = checkdata::NomeFileTmp();
    checkdata::ImpostaNomeFileTmp(d / "balconi");
    std::vector<checkdata::TBalcone> b(2);
    for (int k = 0; k < 2; ++k) {
        auto& r = b[static_cast<std::size_t>(k)];
        r.AppTrave = true;
        r.Piano = 1;
        r.NumApp = k == 0 ? t1 : t2;
        r.NumCar = m->Carichi.getNumCaricoFF(k + 1, k + 2, 1);
        r.lato = nubrel::TLatoSbalzo::Sinistro; // the generator's number of the "Dx" side
        r.PuntoBaseIx = k == 0 ? 0.0f : 300.0f, r.PuntoBaseFx = k == 0 ? 300.0f : 700.0f;
        r.appoggio.Z = 300;
        r.sbalzo.Esiste = 1;
        r.sbalzo.Luce = 150;
        r.NumMaterSolaio = 1;
        r.TipoSolaio = 1;
        r.NumSchema = k + 1;
        r.NumAppIndVer = r.NumApp;
        checkdata::TDatiVerBalcone v;
        v.Cop_Da_Dan = 3, v.f1 = 12, v.num_FerriLongSup = 6, v.num_MonconeDx = 3, v.lung_MonconeDx = 60;
        v.dfp_Sx = 20;
        checkdata::TDatiVerSolaio e;
        v.Scrivi(e);
        r.Set_Risultati_Stc(e);
        r.EsitoVerifica = k == 0 ? checkdata::EV_OK : checkdata::EV_KO;
    }
    checkdata::ScriviFileRecord(d / "balconi.Balconi", b);

    // The routine's own frame at the point, on a plan of its own.
    const TPointD P{100, -1500};
    TCarpenteria rif(*m);
    rif.NomeFileTmp = d / "balconi";
    rif.PianoCorrente = 1;
    rif.CarpentOpz.Opz.Bal_Sch = false;
    ASSERT_EQ(rif.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    rif.CarpentOpz.Opz.Genera_Balconi_Blocco = false;
    const auto g = rif.DisegnaSchemaBalcone(1, static_cast<float>(P.X), static_cast<float>(P.Y));
    ASSERT_TRUE(g.Disegnato);
    ASSERT_GT(g.Larghezza, 0);

    TCarpenteria c(*m);
    c.NomeFileTmp = d / "balconi";
    c.PianoCorrente = 1;
    c.CarpentOpz.Opz.Bal_Sch = false;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    auto& dis = c.DXFReader1.Disegno();
    TEditorCarpenteria ed(dis);
    const std::size_t n0 = dis.entita.size(), b0 = dis.blocchi.size();
    EXPECT_EQ(drawings::carpenterie::BalconeSottoPunto(c, {150, 75}), 1);
    EXPECT_EQ(drawings::carpenterie::BalconeSottoPunto(c, {500, 75}), 2);
    EXPECT_EQ(drawings::carpenterie::BalconeSottoPunto(c, {150, -75}), 0);
    // The pointer over each balcony: its name, its cantilever lit up (x 0 ..
    // 300, y 0 .. 150 for the first: riferimenti/carpenterie_schemi.py,
    // balconies), the failed one with its reason.
    {
        const auto s1 = drawings::carpenterie::BalconeSottoCursore(ed, c, {150, 75});
        EXPECT_EQ(s1.indice, 1);
        EXPECT_EQ(s1.nome, "Bal1");
        EXPECT_EQ(s1.rifiuto, "");
        ASSERT_EQ(s1.contorni.size(), 1u);
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (const auto& q : s1.contorni[0])
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        EXPECT_NEAR(x0, 0, 1e-3);
        EXPECT_NEAR(x1, 300, 1e-3);
        EXPECT_NEAR(y0, 0, 1e-3);
        EXPECT_NEAR(y1, 150, 1e-3);
        const auto s2 = drawings::carpenterie::BalconeSottoCursore(ed, c, {500, 75});
        EXPECT_EQ(s2.indice, 2);
        EXPECT_EQ(s2.nome, "Bal2");
        EXPECT_EQ(s2.rifiuto, "Schema del balcone Bal2 non inserito: verifica non soddisfatta");
        EXPECT_EQ(drawings::carpenterie::BalconeSottoCursore(ed, c, {150, -75}).indice, -1);
    }
    // The preview's frame: the routine's own, the plan left as it was.
    const auto mb = drawings::carpenterie::MisuraSchemaBalcone(c, 1);
    EXPECT_NEAR(mb.Larghezza, g.Larghezza, 1e-2);
    EXPECT_NEAR(mb.Altezza, g.Altezza, 1e-2);
    EXPECT_EQ(dis.entita.size(), n0);
    EXPECT_EQ(dis.blocchi.size(), b0);
    const int i = drawings::carpenterie::InserisciSchemaBalcone(ed, c, 1, P);
    ASSERT_EQ(dis.blocchi.size(), b0 + 1);
    const auto ins = dis.entita.at(static_cast<std::size_t>(i));
    EXPECT_EQ(ins.blocco, "BalT" + std::to_string(t1) + "P1");
    const auto* bl = dis.TrovaBlocco(ins.blocco);
    ASSERT_NE(bl, nullptr);
    const TRiquadro r = Cornice(*bl, ins.punti.at(0));
    EXPECT_NEAR(r.x0, P.X, 1e-2);
    EXPECT_NEAR(r.x1 - r.x0, g.Larghezza, 1e-2);
    EXPECT_NEAR(r.y1, P.Y, 1e-2);
    EXPECT_NEAR(r.y1 - r.y0, g.Altezza, 1e-2);
    // The balcony's base line and name stay on the plan, at the beam.
    EXPECT_GT(dis.entita.size(), n0 + 1);
    EXPECT_EQ(ed.InserimentoSchema("NumeroBalcone", 1), i);
    EXPECT_EQ(drawings::carpenterie::RifiutoSchemaBalcone(ed, c, 1),
              "I ferri sono gi\xC3\xA0 presenti, si deve prima cancellarli");
    const std::size_t n1 = dis.entita.size();
    EXPECT_THROW(drawings::carpenterie::InserisciSchemaBalcone(ed, c, 2, P), vantor::EMovra);
    EXPECT_EQ(drawings::carpenterie::RifiutoSchemaBalcone(ed, c, 2),
              "Schema del balcone Bal2 non inserito: verifica non soddisfatta");
    EXPECT_EQ(dis.entita.size(), n1);
    ASSERT_TRUE(ed.Annulla());
    EXPECT_EQ(dis.entita.size(), n0);
    EXPECT_EQ(dis.blocchi.size(), b0);
    // A dry balcony slab: refused with its reason, nothing drawn.
    b[0].TipoSolaio = 8;
    checkdata::ScriviFileRecord(d / "balconi.Balconi", b);
    EXPECT_EQ(drawings::carpenterie::RifiutoSchemaBalcone(ed, c, 1),
              "Schema del balcone Bal1 non inserito: solaio a secco o composto, il suo schema non \xC3\xA8 quello "
              "dei travetti in c.a.");
    EXPECT_THROW(drawings::carpenterie::InserisciSchemaBalcone(ed, c, 1, P), vantor::EMovra);
    EXPECT_EQ(dis.entita.size(), n0);
    checkdata::ImpostaNomeFileTmp(basePrima);
}

} // namespace editor_carpenteria_schemi
