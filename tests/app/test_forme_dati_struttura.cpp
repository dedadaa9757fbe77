// The "Struttura" data forms: each command reaches a form, the tables read
// the model, a refused value leaves the model untouched, an accepted table is
// one operation that one "Annulla" takes back, and a type that elements
// number by position can never be removed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/program/UAzioni.h"
#include "app/model/UFormeDatiStruttura.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Strati.h"

using namespace movra;
using nubrel::TInputMovra;

namespace {

std::unique_ptr<TInputMovra> EsempioForme()
{
    auto m = std::make_unique<TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    return m;
}

std::string ErroreForma(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

} // namespace

TEST(FormeDatiStruttura, OgniComandoDeiDatiHaLaSuaForma)
{
    // The menu's commands routed to the data-form handler are exactly the
    // seventeen forms, and each opens a panel or a table.
    std::set<std::string> instradati;
    for (const auto& a : TabellaAzioni())
        if (a.gestore == "actFormOpzioniExecute")
            instradati.insert(a.nome);
    std::set<std::string> forme;
    for (const auto& v : VociFormeDati())
        forme.insert(v.Azione);
    EXPECT_EQ(instradati, forme);
    EXPECT_EQ(VociFormeDati().size(), 17u);
    EXPECT_EQ(FormaDatiDaAzione("actEditorTipSolai")->Forma, TFormaDatiStruttura::TipiSolai);
    EXPECT_STREQ(FormaDatiDaAzione("actAltImp")->Pannello, "Piani");
    EXPECT_EQ(FormaDatiDaAzione("actCalcolo"), nullptr);

    auto m = EsempioForme();
    for (const auto& v : VociFormeDati()) {
        // The strengthening types have an editor of their own, kind by kind.
        if (v.Pannello || v.Forma == TFormaDatiStruttura::TipiConsolidamento || !AvvisoFormaDati(*m, v.Forma).empty())
            continue;
        const TTabellaDati t = LeggiFormaDati(*m, v.Forma);
        EXPECT_FALSE(t.Titolo.empty()) << v.Azione;
        for (const auto& r : t.Celle)
            EXPECT_EQ(r.size(), t.Colonne.size()) << v.Azione;
    }
    EXPECT_NE(AvvisoFormaDati(*m, TFormaDatiStruttura::TipiSER).find("SER"), std::string::npos);
}

TEST(FormeDatiStruttura, IntestazioneScrittaInUnaOperazione)
{
    auto m = EsempioForme();
    const auto gemello = EsempioForme();
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::Intestazione);
    ASSERT_EQ(t.Celle.size(), 16u);
    EXPECT_EQ(t.TitoliRighe[3], "Committente");
    t.Celle[3][0] = "  Comune di Bra  ";
    t.Celle[8][0] = "Nuova scuola primaria";
    ScriviFormaDati(*m, TFormaDatiStruttura::Intestazione, t);
    const auto& i = m->DatiGenModello.StrutturaDatiGenerali.Intestazione;
    EXPECT_EQ(i.Committente, "Comune di Bra");
    EXPECT_EQ(i.Oggetto[1], "Nuova scuola primaria");
    // Only the report shows the heading: a calculation and its checks stay current.
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 0);
    m->Annulla();
    EXPECT_TRUE(m->DatiUguali(*gemello));
    EXPECT_FALSE(m->PuoAnnullare());

    // Too long a text: refused, naming the field; the model as it was.
    t.Celle[4][0] = std::string(201, 'x');
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::Intestazione, t); }).find("\"Valore\" di Progettista"),
              std::string::npos);
    EXPECT_TRUE(m->DatiUguali(*gemello));
    EXPECT_FALSE(m->PuoAnnullare());

    // A table read and written back unchanged is no operation.
    ScriviFormaDati(*m, TFormaDatiStruttura::Intestazione, LeggiFormaDati(*m, TFormaDatiStruttura::Intestazione));
    EXPECT_FALSE(m->PuoAnnullare());
}

// An infill typology's layers (group "Strati del tipo k") give its thickness
// and weight (12·800/100 + 2·1.5·1800/100 = 150 daN/m², 15 cm); an anchored
// closure keeps its resistances and anchor densities; refusals name the cause.
TEST(FormeDatiStruttura, TamponamentiStratiEChiusureAncorate)
{
    auto m = EsempioForme();
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    ASSERT_TRUE(t.Celle.empty());
    ASSERT_EQ(t.Gruppi, std::vector<std::string>{"Tipologie"});
    t.Celle.push_back({"Cassa vuota", "100", "10", "45000", "0", "2", "0", "0", "0", "0", "0", "0", "0"});
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, t);
    t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    ASSERT_EQ(t.Gruppi.size(), 2u);
    EXPECT_EQ(t.Gruppi[1], "Strati del tipo 1");
    TTabellaDati s = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, 1);
    EXPECT_EQ(s.Colonne.size(), 4u);
    EXPECT_EQ(s.MaxRighe, 11u);
    s.Celle = {{"Intonaco", "1.5", "1800", "0"}, {"Forati 12", "12", "800", "1"}, {"Intonaco", "1.5", "1800", "0"}};
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, s);
    const auto& x = m->DatiGenModello.StrutturaDatiGenerali.TipiTamponamento[0];
    ASSERT_EQ(x.Strati.size(), 3u);
    EXPECT_EQ(x.Strati[1].Descrizione, "Forati 12");
    EXPECT_EQ(x.Strati[1].Connesso, 1);
    EXPECT_FLOAT_EQ(x.Spessore, 15);
    EXPECT_FLOAT_EQ(x.Peso, 150);
    const auto prima = m->DatiGenModello.StrutturaDatiGenerali;
    // No connected layer, a thickness against the layers': refused.
    s.Celle[1][3] = "0";
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, s); }).find("non ha strati connessi"),
              std::string::npos);
    t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    EXPECT_EQ(t.Celle[0][2], "15");
    t.Celle[0][2] = "20";
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, t); })
                  .find("spessore e peso sono quelli dei suoi strati (15 cm, 150 daN/m²)"),
              std::string::npos);
    EXPECT_TRUE(m->DatiGenModello.StrutturaDatiGenerali == prima);
    // An anchored closure.
    t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    t.Celle.push_back({"Facciata ventilata", "100", "4", "0", "0", "0", "0", "0", "1", "60", "150", "2", "0.5"});
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, t);
    const auto& a = m->DatiGenModello.StrutturaDatiGenerali.TipiTamponamento.back();
    EXPECT_EQ(a.Tipo, 1);
    EXPECT_FLOAT_EQ(a.ResAncoraggio, 60);
    EXPECT_FLOAT_EQ(a.ResConnessione, 150);
    EXPECT_FLOAT_EQ(a.AncoraggiMq, 2);
    EXPECT_FLOAT_EQ(a.ConnessioniMq, 0.5f);
    EXPECT_EQ(LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti).Celle.back()[12], "0.5");
    t.Celle.back()[8] = "2";
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, t); }).find("compreso tra 0 e 1"),
              std::string::npos);
}

// The masonry's mortar class, fm and fbk: stored as typed (0 is a value
// not given), bounded, a mortar weaker than its class or blocks below the
// masonry table refused with the figures, nothing changed.
TEST(FormeDatiStruttura, TamponamentiMaltaEBlocchi)
{
    auto m = EsempioForme();
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    ASSERT_EQ(t.Colonne.size(), 13u);
    EXPECT_EQ(t.Colonne[6].Titolo, "fm malta [daN/cm²]");
    EXPECT_EQ(t.Colonne[7].Titolo, "fbk blocchi [daN/cm²]");
    EXPECT_EQ(t.RigaNuova.size(), 13u);
    t.Celle.push_back({"Forati 25", "250", "25", "45000", "0", "5", "220", "150", "0", "0", "0", "0", "0"});
    t.Celle.push_back({"Pieni 12", "216", "12", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, t);
    const auto& tipi = m->DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    ASSERT_EQ(tipi.size(), t.Celle.size());
    const auto& x = tipi[tipi.size() - 2];
    EXPECT_EQ(x.ClasseMalta, 5);
    EXPECT_FLOAT_EQ(x.ResistenzaMalta, 220);
    EXPECT_FLOAT_EQ(x.ResistenzaBlocchi, 150);
    EXPECT_EQ(x.VersioneDati, nubrel::TTipoTamponamento::VersioneDatiCorrente);
    EXPECT_FLOAT_EQ(tipi.back().ResistenzaBlocchiUsata(), 0);
    EXPECT_FLOAT_EQ(tipi.back().ResistenzaMaltaUsata(), 25);  // class not given: the weakest, M2,5
    t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    EXPECT_EQ(t.Celle[t.Celle.size() - 2][6], "220");
    EXPECT_EQ(t.Celle[t.Celle.size() - 2][7], "150");

    const auto prima = m->DatiGenModello.StrutturaDatiGenerali;
    struct Caso {
        std::size_t colonna;
        const char* testo;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{6, "150", "la malta M20 ha fm almeno 200 daN/cm² (dato 150): scegliere la classe"},
                          Caso{7, "15", "fbk = 15 daN/cm² è sotto la tabella delle murature (fbk da 20 daN/cm²)"},
                          Caso{5, "6", "deve essere compreso tra 0 e 5"},
                          Caso{6, "-1", "deve essere compreso tra 0 e 1000"},
                          Caso{7, "2500", "deve essere compreso tra 0 e 2000"}}) {
        TTabellaDati e = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
        e.Celle[e.Celle.size() - 2][c.colonna] = c.testo;
        EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, e); }).find(c.messaggio),
                  std::string::npos)
            << c.testo << ": " << ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, e); });
        EXPECT_TRUE(m->DatiGenModello.StrutturaDatiGenerali == prima);
    }
}

TEST(FormeDatiStruttura, TipiAggiuntiMaiEliminati)
{
    auto m = EsempioForme();
    const auto gemello = EsempioForme();
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    const std::size_t n = t.Celle.size();
    ASSERT_LT(n, t.MaxRighe);
    t.Celle.push_back({"Laterizio forato 30", "320", "30", "45000", "2.5", "3", "0", "0", "0", "0", "0", "0", "0"});
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, t);
    // A type the calculation reads: the results are stale.
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 2);
    const auto& tipi = m->DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    ASSERT_EQ(tipi.size(), n + 1);
    EXPECT_EQ(tipi.back().Nome, "Laterizio forato 30");
    EXPECT_FLOAT_EQ(tipi.back().Peso, 320);
    EXPECT_FLOAT_EQ(tipi.back().Spessore, 30);
    EXPECT_FLOAT_EQ(tipi.back().ModuloElastico, 45000);
    EXPECT_FLOAT_EQ(tipi.back().ResistenzaTaglio, 2.5f);
    EXPECT_EQ(tipi.back().ClasseMalta, 3);
    // Read back as typed.
    EXPECT_EQ(LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti).Celle.back()[4], "2.5");

    // Refusals, each naming its cell; nothing changes.
    const auto prima = m->DatiGenModello.StrutturaDatiGenerali;
    struct Caso {
        std::size_t colonna;
        const char* testo;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{2, "0", "\"Spessore [cm]\" di Tipo 1 deve essere compreso tra 0.1 e 200"},
                          Caso{1, "tre", "non è un numero valido"},
                          Caso{5, "2.5", "non è un numero intero valido"},
                          Caso{0, "   ", "Manca il nome del tipo di tamponamento 1"},
                          Caso{0, "Un nome di tamponamento oltre trenta", "troppo lungo"}}) {
        TTabellaDati e = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
        e.Celle[0][c.colonna] = c.testo;
        EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, e); }).find(c.messaggio),
                  std::string::npos)
            << c.testo;
        EXPECT_TRUE(m->DatiGenModello.StrutturaDatiGenerali == prima);
    }
    // The model's types are numbered by position: one fewer row is refused.
    TTabellaDati corta = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    corta.Celle.pop_back();
    corta.TitoliRighe.pop_back();
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, corta); }).find("non si può eliminare"),
              std::string::npos);
    // No more rows than the model keeps.
    TTabellaDati lunga = LeggiFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti);
    while (lunga.Celle.size() <= lunga.MaxRighe)
        lunga.Celle.push_back({"Altro", "100", "12", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiTamponamenti, lunga); }).find("al massimo 5"),
              std::string::npos);
    m->Annulla();
    EXPECT_TRUE(m->DatiUguali(*gemello));

    // Lattice-beam and precast-beam types, as the fields are stored.
    TTabellaDati p = LeggiFormaDati(*m, TFormaDatiStruttura::TipiPREM);
    p.Celle.push_back({"PREM 20", "1", "1", "2", "1.2", "12", "0.5"});
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiPREM, p);
    const auto& prem = m->DatiGenModello.StrutturaDatiGenerali.TipiPREM.back();
    EXPECT_EQ(prem.Categoria, 1);
    EXPECT_EQ(prem.NonAutoportante, 1);
    EXPECT_FLOAT_EQ(prem.DiamCorrenteInf, 12);
    TTabellaDati r = LeggiFormaDati(*m, TFormaDatiStruttura::TipiREP_BEAM);
    r.Celle.push_back({"TBS 25", "60", "1", "2", "1", "1", "16", "20"});
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiREP_BEAM, r);
    const auto& rep = m->DatiGenModello.StrutturaDatiGenerali.TipiREP_BEAM.back();
    EXPECT_EQ(rep.AltezzaPrefabbricato, 60);
    EXPECT_EQ(rep.NumMatCls, 2);
    EXPECT_EQ(rep.DiamCorrenteInf, 20);
    r.Celle.back()[2] = "3";
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiREP_BEAM, r); }).find("tra 0 e 2"),
              std::string::npos);
}

TEST(FormeDatiStruttura, CombinazioniUtenteNellaTabellaDelModello)
{
    auto m = EsempioForme();
    const auto& dg = m->DatiGenModello;
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::Combinazioni, 0);
    ASSERT_FALSE(t.Gruppi.empty());
    const int nf = dg.GetNumCombinazioniFisse(0);
    ASSERT_EQ(static_cast<int>(t.Celle.size()), nf);
    const int nAz = static_cast<int>(t.Colonne.size());
    ASSERT_EQ(nAz, static_cast<int>(dg.GetAzioniValide().size()));
    for (int c = 0; c < nf; ++c) {
        EXPECT_TRUE(t.RigheBloccate[static_cast<std::size_t>(c)]);
        for (int a = 0; a < nAz; ++a)
            EXPECT_FLOAT_EQ(std::stof(t.Celle[static_cast<std::size_t>(c)][static_cast<std::size_t>(a)]),
                            dg.GetValCombinazione(0, 0, 1, c + 1, a + 1));
    }
    // A user combination: 1.3 on the first action, 1.5 on the second.
    std::vector<std::string> riga(static_cast<std::size_t>(nAz), "0");
    riga[0] = "1,3";
    if (nAz > 1)
        riga[1] = "1.5";
    t.Celle.push_back(riga);
    t.RigheBloccate.push_back(false);
    t.TitoliRighe.push_back("Nuova");
    ScriviFormaDati(*m, TFormaDatiStruttura::Combinazioni, t);
    EXPECT_EQ(dg.getNumCombinazioniUtente(0), 1);
    EXPECT_FLOAT_EQ(dg.GetValCombinazione(0, 0, 1, nf + 1, 1), 1.3f);
    if (nAz > 1) {
        EXPECT_FLOAT_EQ(dg.GetValCombinazione(0, 0, 1, nf + 1, 2), 1.5f);
    }
    // It reads back unlocked, as the user's.
    const TTabellaDati letta = LeggiFormaDati(*m, TFormaDatiStruttura::Combinazioni, 0);
    ASSERT_EQ(static_cast<int>(letta.Celle.size()), nf + 1);
    EXPECT_FALSE(letta.RigheBloccate.back());
    EXPECT_EQ(letta.Celle.back()[0], "1.3");
    // The other families keep none.
    for (uint8_t k : dg.GetTipiVerValidi())
        if (k != 0) {
            EXPECT_EQ(dg.getNumCombinazioniUtente(k), 0);
        }

    // The code's own rows cannot go; the user's can.
    TTabellaDati senzaNorma = letta;
    senzaNorma.Celle.erase(senzaNorma.Celle.begin());
    senzaNorma.RigheBloccate.erase(senzaNorma.RigheBloccate.begin());
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::Combinazioni, senzaNorma); }).find("normativa"),
              std::string::npos);
    TTabellaDati senzaUtente = letta;
    senzaUtente.Celle.pop_back();
    senzaUtente.RigheBloccate.pop_back();
    ScriviFormaDati(*m, TFormaDatiStruttura::Combinazioni, senzaUtente);
    EXPECT_EQ(dg.getNumCombinazioniUtente(0), 0);
}

TEST(FormeDatiStruttura, DatiTipoDeiPianiEProfilati)
{
    auto m = EsempioForme();
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::DatiTipoPiani);
    const int np = m->DatiGenModello.StrutturaDatiGenerali.NumPiani;
    ASSERT_EQ(static_cast<int>(t.Celle.size()), np);
    t.Celle[1][1] = "250";
    t.Celle[1][2] = "300";
    ScriviFormaDati(*m, TFormaDatiStruttura::DatiTipoPiani, t);
    EXPECT_FLOAT_EQ(m->DatiGenModello.StrutturaDatiGenerali.Piani[2].G2, 250);
    EXPECT_FLOAT_EQ(m->DatiGenModello.StrutturaDatiGenerali.Piani[2].Q, 300);
    t.Celle[0][0] = "-1";
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::DatiTipoPiani, t); }).find("G1 [daN/m²]"),
              std::string::npos);

    // The profile tables of the data folder, read-only and never written.
    const TTabellaDati p = LeggiFormaDati(*m, TFormaDatiStruttura::Profilati, 0);
    EXPECT_TRUE(p.SolaLettura);
    EXPECT_EQ(p.Gruppi.size(), 5u);
    ASSERT_FALSE(p.Celle.empty());
    EXPECT_EQ(p.Celle[0][0], "IPE 80");
    EXPECT_EQ(p.Colonne[2].Titolo, "h_mm");
    EXPECT_EQ(p.Celle[0][2], "80");
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::Profilati, p); }).find("sola lettura"),
              std::string::npos);
    EXPECT_FALSE(LeggiFormaDati(*m, TFormaDatiStruttura::Profilati, 3).Celle.empty());
}

TEST(FormeDatiStruttura, NumeriComeSiScrivono)
{
    struct Caso {
        double v;
        bool singola;
        const char* testo;
    };
    for (const Caso& c : {Caso{0.1f, true, "0.1"}, Caso{1e6, true, "1000000"}, Caso{30000, true, "30000"},
                          Caso{-2.5, true, "-2.5"}, Caso{0, true, "0"}, Caso{1e5, false, "100000"},
                          Caso{0.01, false, "0.01"}})
        EXPECT_EQ(TestoNumero(c.v, c.singola), c.testo) << c.v;
}

// The strata columns: one row per layer, a column's layers one after the
// other. What the table writes is what the geotechnical checks read (δ and
// β of the earth thrust among them); a column the elements number by
// position can never be lost, neither here nor when one is removed.
TEST(FormeDatiStruttura, StratigrafieDaTabella)
{
    auto m = EsempioForme();
    ASSERT_EQ(m->ColonneStratigrafiche->numColonne(), 0);
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::Stratigrafie);
    ASSERT_TRUE(t.Celle.empty());
    ASSERT_EQ(t.RigaNuova.size(), t.Colonne.size());
    auto riga = [&](const std::string& col, const std::string& nome, const std::string& sp, const std::string& fi) {
        std::vector<std::string> r = t.RigaNuova;
        r[0] = col;
        r[4] = nome;
        r[5] = sp;
        r[8] = fi;
        return r;
    };
    t.Celle = {riga("Argille", "Riporto", "150", "28"), riga("Argille", "Argilla limosa", "850", "24"),
               riga("Ghiaie", "Ghiaia sabbiosa", "2000", "36")};
    t.Celle[0][1] = t.Celle[1][1] = "1";       // water table at 300 cm in the first column
    t.Celle[0][2] = t.Celle[1][2] = "300";
    t.Celle[1][10] = "0.45";                   // cu of the clay
    t.Celle[1][18] = "1";                      // the clay in the water table
    t.Celle[2][19] = "22.5";                   // δ of the gravel against a wall
    t.Celle[2][20] = "8";                      // β of its ground
    t.Celle[1][22] = "Argilla limosa grigio-azzurra, consistente, con livelli torbosi"; // two stored lines
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });
    ScriviFormaDati(*m, TFormaDatiStruttura::Stratigrafie, t);
    const auto& e = *m->ColonneStratigrafiche;
    ASSERT_EQ(e.numColonne(), 2);
    const auto& a = e.getColonna(1);
    EXPECT_EQ(a.Nome, "Argille");
    EXPECT_TRUE(a.PresFalda);
    EXPECT_FLOAT_EQ(a.ProfFalda, 300);
    ASSERT_EQ(a.NumStrati, 2);
    EXPECT_EQ(a.Strati[2].Nome, "Argilla limosa");
    EXPECT_FLOAT_EQ(a.Strati[2].Val[vantor2::TStrato::Spessore], 850);
    EXPECT_FLOAT_EQ(a.Strati[2].Val[vantor2::TStrato::CoesioneNonDrenata], 0.45f);
    EXPECT_TRUE(a.Strati[2].Falda);
    EXPECT_FALSE(a.Strati[1].Falda);
    EXPECT_EQ(a.Strati[2].Descrizione[1], "Argilla limosa grigio-azzurra, consisten");
    EXPECT_EQ(a.Strati[2].Descrizione[2], "te, con livelli torbosi");
    EXPECT_EQ(a.Strati[1].TestoDescrizione(), "");
    const auto& g = e.getColonna(2);
    ASSERT_EQ(g.NumStrati, 1);
    EXPECT_FLOAT_EQ(g.Strati[1].Val[vantor2::TStrato::AngoloAttrito], 36);
    EXPECT_FLOAT_EQ(g.Strati[1].Delta, 22.5f);
    EXPECT_FLOAT_EQ(g.Strati[1].Beta, 8);
    // The soil feeds the plinths' springs: the analysis is stale.
    EXPECT_GE(nubrel::LivelloInvalidazione(info, false), 1);
    // Read back, the table is the one written; unchanged, nothing is done.
    const TTabellaDati letta = LeggiFormaDati(*m, TFormaDatiStruttura::Stratigrafie);
    EXPECT_EQ(letta.Celle, t.Celle);
    EXPECT_EQ(letta.TitoliRighe[1], "Colonna 1, strato 2");
    info = -1;
    ScriviFormaDati(*m, TFormaDatiStruttura::Stratigrafie, letta);
    EXPECT_EQ(info, -1);

    // Refused, naming what is wrong; the model as it was.
    struct Caso {
        std::function<void(TTabellaDati&)> rompi;
        const char* messaggio;
    };
    const Caso casi[] = {
        {[](TTabellaDati& x) { x.Celle[1][5] = "0"; }, "\"Spessore [cm]\" di Colonna 1, strato 2"},
        {[](TTabellaDati& x) { x.Celle[2][19] = "90"; }, "\"δ terreno-parete [°]\""},
        {[](TTabellaDati& x) { x.Celle[1][2] = "250"; }, "differiscono tra i suoi strati: riga 2"},
        {[](TTabellaDati& x) { x.Celle.push_back(x.Celle[0]); }, "devono stare uno dopo l'altro"},
        {[](TTabellaDati& x) { x.Celle.pop_back(); }, "non si possono eliminare da qui"},
        {[](TTabellaDati& x) { x.Celle[0][0] = " "; }, "Manca il nome della colonna alla riga 1"},
        {[](TTabellaDati& x) { x.Celle[0][22] = std::string(481, 'a'); }, "al massimo 480 caratteri"},
    };
    const vantor2::TDatiStrati prima = e.Dati();
    for (const Caso& c : casi) {
        TTabellaDati x = letta;
        c.rompi(x);
        EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::Stratigrafie, x); }).find(c.messaggio),
                  std::string::npos)
            << c.messaggio;
        EXPECT_EQ(m->ColonneStratigrafiche->Dati(), prima);
    }
    m->Annulla();
    EXPECT_EQ(m->ColonneStratigrafiche->numColonne(), 0);
    m->Ripeti();
    ASSERT_EQ(m->ColonneStratigrafiche->numColonne(), 2);

    // A wall's thrust reads its column: a column a wall uses stays, and the
    // walls on a later column follow it down when one before goes.
    const int nw = m->InserisciMuro(1, 2, 1, 20, 0, 1, true);
    auto w1 = m->Muri.getMuro(nw, 1);
    w1.ColonnaStrati = 1;
    m->Muri.Sostituisci(1, nw, w1, 0, true);
    EXPECT_FALSE(m->eliminaColonnaStrati(1));
    EXPECT_EQ(m->ColonneStratigrafiche->numColonne(), 2);
    w1.ColonnaStrati = 2;
    m->Muri.Sostituisci(1, nw, w1, 0, true);
    ASSERT_TRUE(m->eliminaColonnaStrati(1));
    EXPECT_EQ(m->ColonneStratigrafiche->getColonna(1).Nome, "Ghiaie");
    EXPECT_EQ(m->Muri.getMuro(nw, 1).ColonnaStrati, 1);
    m->Annulla();  // the removal and the walls' renumbering in one step
    EXPECT_EQ(m->ColonneStratigrafiche->numColonne(), 2);
    EXPECT_EQ(m->Muri.getMuro(nw, 1).ColonnaStrati, 2);
}

// The members' section types of the framed example (1 "Pilastro 50x50", 2
// "Trave 30x50"): a size changed is one operation, a lattice-beam type is
// shown and kept, and a shape changed, a size the section refuses or a row
// removed change nothing.
TEST(FormeDatiStruttura, TipiSezioniDaTabella)
{
    auto m = EsempioForme();
    vantor2::TSezione z;
    z.Forma = 'Z';
    z.Nome = "PREM 30x40";
    z.NumMateriale = 1;
    z.NumMateriale2 = 1;
    z.E[1] = 30;
    z.E[2] = 10;
    z.E[6] = 30;
    const int tz = m->AggiungiTipologia(z);
    m->SvuotaStoria();
    const TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiSezioni);
    ASSERT_EQ(t.Celle.size(), 3u);
    EXPECT_EQ(t.TitoliRighe[1], "Sezione 2");
    EXPECT_EQ(t.Celle[1], (std::vector<std::string>{"Trave 30x50", "Rettangolare", "30", "50", "0", "0", "1"}));
    EXPECT_EQ(t.Celle[static_cast<std::size_t>(tz - 1)][1], "Altra (Z)");
    EXPECT_EQ(t.RigheBloccate, (std::vector<bool>{false, false, true}));
    const auto prima = m->EditorTipologie.Tipologia(2);
    // The beam 60 cm deep, renamed; the locked row's cells are not read.
    TTabellaDati v = t;
    v.Celle[1][0] = "Trave 30x60";
    v.Celle[1][3] = "60";
    v.Celle[2][2] = "abc";
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiSezioni, v);
    EXPECT_EQ(m->EditorTipologie.Tipologia(2).Nome, "Trave 30x60");
    EXPECT_FLOAT_EQ(m->EditorTipologie.Tipologia(2).D[2], 60);
    EXPECT_TRUE(m->EditorTipologie.Tipologia(tz) == z);
    m->Annulla();
    EXPECT_TRUE(m->EditorTipologie.Tipologia(2) == prima);
    EXPECT_FALSE(m->PuoAnnullare());
    // Refused, nothing written.
    struct Caso {
        std::size_t colonna;
        const char* testo;
        const char* messaggio;
    };
    const Caso rifiuti[] = {
        {1, "Circolare", "La forma della sezione 2 non si cambia da qui: Rettangolare"},
        {3, "-5", "Il valore \"D2 [cm]\" di Sezione 2 deve essere compreso tra 0 e 10000: \"-5\""},
        {0, "", "Manca il nome della sezione 2"},
    };
    for (const auto& c : rifiuti) {
        TTabellaDati r = t;
        r.Celle[1][c.colonna] = c.testo;
        EXPECT_EQ(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiSezioni, r); }), c.messaggio);
    }
    // A rectangle of no depth: the section's own rule refuses it.
    TTabellaDati r = t;
    r.Celle[1][3] = "0";
    const std::string e = ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiSezioni, r); });
    EXPECT_EQ(e.rfind("Sezione 2 (\"Trave 30x50\"): ", 0), 0u) << e;
    r = t;
    r.Celle.pop_back();
    r.TitoliRighe.pop_back();
    r.RigheBloccate.pop_back();
    EXPECT_NE(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiSezioni, r); }), "(accettato)");
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_TRUE(m->EditorTipologie.Tipologia(2) == prima);
    // A circle of no diameter, which the section's rule would let through.
    vantor2::TSezione c;
    c.Forma = 'C';
    c.Nome = "Palo 40";
    c.NumMateriale = 1;
    c.D[1] = 40;
    const int tc = m->AggiungiTipologia(c);
    m->SvuotaStoria();
    r = LeggiFormaDati(*m, TFormaDatiStruttura::TipiSezioni);
    r.Celle[static_cast<std::size_t>(tc - 1)][2] = "0";
    EXPECT_EQ(ErroreForma([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiSezioni, r); }),
              "Sezione 4 (\"Palo 40\"): il diametro D1 deve essere positivo");
    EXPECT_FALSE(m->PuoAnnullare());
    // The same table written back is no operation.
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiSezioni, LeggiFormaDati(*m, TFormaDatiStruttura::TipiSezioni));
    EXPECT_FALSE(m->PuoAnnullare());
}
