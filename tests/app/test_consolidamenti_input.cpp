// Entering strengthening types: each field of the editor lands in the byte
// the engines read (checked through the engines' own readers, not through
// the field list), a refused value names its field and leaves the model
// untouched, each saved type and assignment is one undoable operation that
// makes the calculation stale, and both survive the archive.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "app/model/UConsolidamentiInput.h"
#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "calcrun/pushover/UPushoverSezioniNL.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/floors/UVerificaSolai.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace movra;
using nubrel::TInputMovra;
using vantor2::Consolidamento_Record;

namespace {

std::unique_ptr<TInputMovra> EsempioCons()
{
    auto m = std::make_unique<TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    return m;
}

std::string ErroreCons(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

// Writes `v` into the field of that label, as the window does.
void ScriviCampoCons(const TInputMovra& m, Consolidamento_Record& r, const std::string& etichetta, double v)
{
    for (const auto& c : CampiConsolidamento(m, r))
        if (c.Etichetta == etichetta) {
            ImpostaCampoConsolidamento(c, r, v);
            return;
        }
    ADD_FAILURE() << "campo mancante: " << etichetta;
}

double AreaBarraCons(double d) { return std::numbers::pi * d * d / 400.0; }

int SezioneElevazioneCons(const TInputMovra& m)
{
    for (int s = 1; s <= m.EditorTipologie.numTipologie(); ++s)
        if (!m.EditorTipologie.Tipologia(s).Fondazione)
            return s;
    return 0;
}

} // namespace

TEST(ConsolidamentiInput, CampiLettiDaiMotoriComeScritti)
{
    auto m = EsempioCons();
    // Column jacket: every value typed under its report label is what the
    // pushover's jacket and the checks' bar layout read.
    Consolidamento_Record p = NuovoConsolidamento(vantor2::ctAllargamentoPilastro);
    ScriviCampoCons(*m, p, "All. Base [cm]", 12);
    ScriviCampoCons(*m, p, "All. Altezza [cm]", 8);
    ScriviCampoCons(*m, p, "Materiale cls", 3);
    ScriviCampoCons(*m, p, "Materiale Barre", 2);
    ScriviCampoCons(*m, p, "Diam. reggistaffe [mm]", 20);
    ScriviCampoCons(*m, p, "Numero arm. long. base", 2);
    ScriviCampoCons(*m, p, "Numero arm. long. altezza", 1);
    ScriviCampoCons(*m, p, "Diametro arm. long. [mm]", 14);
    ScriviCampoCons(*m, p, "Passo staffe [cm]", 12);
    ScriviCampoCons(*m, p, "Diam. staffe [mm]", 10);
    calcrun::TCamiciaNL c;
    ASSERT_TRUE(calcrun::CamiciaDaConsolidamento(p, 40, 40, 3, 3, c));
    EXPECT_DOUBLE_EQ(c.d[0], 12.0);
    EXPECT_DOUBLE_EQ(c.d[1], 8.0);
    EXPECT_EQ(c.Calcestruzzo, 3);
    EXPECT_EQ(c.Acciaio, 2);
    EXPECT_DOUBLE_EQ(c.PassoStaffe, 12.0);
    EXPECT_DOUBLE_EQ(c.DiamStaffe, 10.0);
    // Four corner bars of the stirrup-holders' diameter and the intermediate
    // bars on both faces of each side: 4 Ø20 + (2·2 + 2·1) Ø14.
    double area = 0;
    for (const auto& b : checks::BarreSezioneConsolidata(p, 40, 40, 3, 3))
        area += b.Area;
    EXPECT_NEAR(area, 4 * AreaBarraCons(20) + 6 * AreaBarraCons(14), 1e-4);

    // Beam kinds keep their materials and stirrups one byte further on.
    for (uint8_t tipo : {vantor2::ctRinforzoInferioreTrave, vantor2::ctAllargamentoTrave, vantor2::ctRinforzoTrave,
                         vantor2::ctNervaturaTraveASpessore}) {
        SCOPED_TRACE(NomeTipoConsolidamento(tipo));
        Consolidamento_Record t = NuovoConsolidamento(tipo);
        ScriviCampoCons(*m, t, "Materiale cls", 4);
        ScriviCampoCons(*m, t, "Materiale Barre", 5);
        ScriviCampoCons(*m, t, "Passo staffe [cm]", 15);
        ScriviCampoCons(*m, t, "Diam. staffe [mm]", 12);
        calcrun::TCamiciaNL ct;
        ASSERT_TRUE(calcrun::CamiciaDaConsolidamento(t, 30, 50, 3, 3, ct));
        EXPECT_EQ(ct.Calcestruzzo, 4);
        EXPECT_EQ(ct.Acciaio, 5);
        EXPECT_DOUBLE_EQ(ct.PassoStaffe, 15.0);
        EXPECT_DOUBLE_EQ(ct.DiamStaffe, 12.0);
        EXPECT_NO_THROW(ControllaConsolidamento(*m, t, -1));
    }

    // Foundation-beam widening: the spacing lives in the record's real
    // array, where the report and the checks read it.
    Consolidamento_Record f = NuovoConsolidamento(vantor2::ctAllargamentoSezione);
    ScriviCampoCons(*m, f, "Passo staffe [cm]", 17.5);
    ScriviCampoCons(*m, f, "Tipo", 2);
    ScriviCampoCons(*m, f, "Base allargamento SX [cm]", 25);
    EXPECT_DOUBLE_EQ(f.Get__mDoub_i_2(1), 17.5);
    EXPECT_EQ(f.TipoCollegamento, 2);
    EXPECT_DOUBLE_EQ(f.BaseSx, 25.0);
    // Every new record of every kind is accepted as it comes (the floor
    // kinds name the model's first FRP and structural steel: given here).
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Frp(1).Ef = e.Frp(1).Efd = 230;
        e.Frp(1).EpsFk = 15;
        e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk = 2750;
    });
    for (uint8_t tipo : TipiConsolidamentoInseribili())
        if (tipo != vantor2::ctResineAumentoPortanza) {
            EXPECT_NO_THROW(ControllaConsolidamento(*m, NuovoConsolidamento(tipo), -1)) << int(tipo);
        }
}

TEST(ConsolidamentiInput, ValoriRifiutatiConIlLoroCampo)
{
    auto m = EsempioCons();
    const auto base = NuovoConsolidamento(vantor2::ctAllargamentoPilastro);
    AggiungiTipoConsolidamento(*m, base);
    const auto prima = m->EditorConsolidamenti;
    struct Caso {
        const char* campo;
        double valore;
        const char* atteso;
    } casi[] = {
        {"All. Base [cm]", -1, "\"All. Base [cm]\""},
        {"Numero arm. long. base", 2.5, "numero intero"},
        {"Numero arm. long. base", 300, "compreso tra 0 e 50"}, // would wrap in its byte
        {"Diam. staffe [mm]", 4, "\"Diam. staffe [mm]\""},
        {"Materiale cls", 11, "\"Materiale cls\""},
        {"Passo staffe [cm]", std::nan(""), "non numerico"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        auto r = base;
        const std::string e = ErroreCons([&] { ScriviCampoCons(*m, r, c.campo, c.valore); });
        EXPECT_NE(e.find(c.atteso), std::string::npos) << e;
        EXPECT_TRUE(r == base);
    }
    auto r = base;
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, r); }).find("Esiste già"), std::string::npos);
    r.Nome = "  ";
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, r); }).find("vuoto"), std::string::npos);
    r.Nome = "Senza spessore";
    r.R[1] = r.R[2] = 0;
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, r); }).find("non aumenta la sezione"), std::string::npos);
    r = base;
    r.Nome = "Interna senza diametro";
    r.ArmaturaInterna = 1;
    r.B[5] = 0;
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, r); }).find("Diametro arm. Interna"), std::string::npos);
    auto t = NuovoConsolidamento(vantor2::ctAllargamentoTrave);
    t.B[6] = 2; // wall bars with no diameter
    t.B[5] = 0;
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, t); }).find("Diam. arm. parete"), std::string::npos);
    // Soil resin refers to a stratigraphic column.
    auto s = NuovoConsolidamento(vantor2::ctResineAumentoPortanza);
    if (m->ColonneStratigrafiche->numColonne() == 0) {
        EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, s); }).find("colonna stratigrafica"), std::string::npos);
    }
    EXPECT_TRUE(m->EditorConsolidamenti == prima);
}

TEST(ConsolidamentiInput, UnaOperazioneAnnullabileCheInvalidaIlCalcolo)
{
    auto m = EsempioCons();
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });
    const int n = AggiungiTipoConsolidamento(*m, NuovoConsolidamento(vantor2::ctAllargamentoPilastro));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m->EditorConsolidamenti.Conta(), 1);
    // The jackets change the sections' stiffness: everything is stale.
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 2);
    ASSERT_TRUE(m->PuoAnnullare());
    m->Annulla();
    EXPECT_EQ(m->EditorConsolidamenti.Conta(), 0);

    AggiungiTipoConsolidamento(*m, NuovoConsolidamento(vantor2::ctAllargamentoPilastro));
    m->SvuotaStoria();
    // The same record written back is no operation.
    ModificaTipoConsolidamento(*m, 1, m->EditorConsolidamenti.Tipo(0));
    EXPECT_FALSE(m->PuoAnnullare());
    auto r = m->EditorConsolidamenti.Tipo(0);
    r.R[1] = 15;
    ModificaTipoConsolidamento(*m, 1, r);
    EXPECT_FLOAT_EQ(m->EditorConsolidamenti.Tipo(0).R[1], 15.0f);
    m->Annulla();
    EXPECT_FLOAT_EQ(m->EditorConsolidamenti.Tipo(0).R[1], 10.0f);
    EXPECT_NE(ErroreCons([&] { ModificaTipoConsolidamento(*m, 2, r); }).find("non esiste"), std::string::npos);
}

TEST(ConsolidamentiInput, AssegnazioneAlleSezioniESalvataggio)
{
    auto m = EsempioCons();
    const int sez = SezioneElevazioneCons(*m);
    ASSERT_GT(sez, 0);
    const int cam = AggiungiTipoConsolidamento(*m, NuovoConsolidamento(vantor2::ctAllargamentoPilastro));
    const int fon = AggiungiTipoConsolidamento(*m, NuovoConsolidamento(vantor2::ctAllargamentoSezione));
    m->SvuotaStoria();
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });

    ImpostaConsolidamentiSezione(*m, sez, {cam});
    const auto& s = m->EditorTipologie.Tipologia(sez);
    EXPECT_EQ(s.NumConsolidamenti, 1);
    EXPECT_EQ(s.Consolidamenti[1], cam);
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 2);
    // The calculation's own lookup finds the jacket on the section.
    EXPECT_TRUE(m->EditorTipologie.eConsolidata(sez));

    // A foundation-beam widening does not go on an elevation section, nor
    // a type twice, nor one that does not exist; the section is untouched.
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentiSezione(*m, sez, {fon}); }).find("non si applica"), std::string::npos);
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentiSezione(*m, sez, {cam, cam}); }).find("due volte"), std::string::npos);
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentiSezione(*m, sez, {9}); }).find("non esiste"), std::string::npos);
    EXPECT_EQ(m->EditorTipologie.Tipologia(sez).NumConsolidamenti, 1);
    // A beam strengthening does not go on a section only columns use.
    const int trave = AggiungiTipoConsolidamento(*m, NuovoConsolidamento(vantor2::ctAllargamentoTrave));
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentiSezione(*m, sez, {trave}); }).find("per travi"), std::string::npos);
    // An assigned type cannot turn into a kind its section does not take.
    auto r = m->EditorConsolidamenti.Tipo(cam - 1);
    r.Tipo = vantor2::ctAllargamentoSezione;
    EXPECT_NE(ErroreCons([&] { ModificaTipoConsolidamento(*m, cam, r); }).find("è assegnata alla sezione"),
              std::string::npos);

    // Types and assignment survive the archive.
    vantor::TFlussoMemoria f;
    nubrel::ScriviModello(*m, f, nubrel::VersioneModelloCorrente);
    TInputMovra letto;
    f.Posiziona(0);
    nubrel::LeggiModello(f, letto);
    ASSERT_EQ(letto.EditorConsolidamenti.Conta(), 3);
    EXPECT_TRUE(letto.EditorConsolidamenti.Tipo(0) == m->EditorConsolidamenti.Tipo(0));
    EXPECT_EQ(letto.EditorTipologie.Tipologia(sez).Consolidamenti[1], cam);

    // Undo takes the assignment back (after the beam type added later);
    // an empty list clears it.
    m->Annulla();
    m->Annulla();
    EXPECT_EQ(m->EditorTipologie.Tipologia(sez).NumConsolidamenti, 0);
    ImpostaConsolidamentiSezione(*m, sez, {cam});
    ImpostaConsolidamentiSezione(*m, sez, {});
    EXPECT_EQ(m->EditorTipologie.Tipologia(sez).NumConsolidamenti, 0);
}

// The floor kinds: what is typed under the report's labels is what the
// floor check reads (its own reader, RinforzoSolaioModello), each kind
// refuses what the check would refuse later, and the floor type takes only
// a floor kind, in one undoable step that leaves the calculation current.
TEST(ConsolidamentiInput, ConsolidamentiDeiSolai)
{
    auto m = EsempioCons();
    ASSERT_FALSE(m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio.empty());
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& f = e.Frp(2);
        f.Nome = "CFRP";
        f.Ef = f.Efd = 170;
        f.EpsFk = 15;
        e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk = 2750;
        e.Frp(3) = vantor2::TMaterFrp{};
    });
    Consolidamento_Record frp = NuovoConsolidamento(20);
    ScriviCampoCons(*m, frp, "Lfrp [mm]", 60);
    ScriviCampoCons(*m, frp, "ns", 2);
    ScriviCampoCons(*m, frp, "Sp [mm]", 0.165);
    ScriviCampoCons(*m, frp, "Lini [cm]", 12);
    ScriviCampoCons(*m, frp, "Lfin [cm]", 15);
    ScriviCampoCons(*m, frp, "frp rinforzo", 2);
    Consolidamento_Record bp = NuovoConsolidamento(21);
    ScriviCampoCons(*m, bp, "Lbp [mm]", 90);
    ScriviCampoCons(*m, bp, "Sp [mm]", 5);
    ScriviCampoCons(*m, bp, "Lini [cm]", 8);
    ScriviCampoCons(*m, bp, "Lfin [cm]", 9);
    Consolidamento_Record sol = NuovoConsolidamento(22);
    ScriviCampoCons(*m, sol, "Ss [mm]", 60);
    ScriviCampoCons(*m, sol, "Mat Cls", 2);
    ScriviCampoCons(*m, sol, "Dc [mm]", 14);
    ScriviCampoCons(*m, sol, "Hc [mm]", 80);
    ScriviCampoCons(*m, sol, "Passo Pc [mm]", 400);
    ScriviCampoCons(*m, sol, "Prc [daN]", 2500);
    ScriviCampoCons(*m, sol, "Rig Pc daN/cm", 12000);
    ScriviCampoCons(*m, sol, "NFe", 4);
    ScriviCampoCons(*m, sol, "φ rete [mm]", 8);
    ScriviCampoCons(*m, sol, "Mat Fe", 0);
    const int nF = AggiungiTipoConsolidamento(*m, frp), nB = AggiungiTipoConsolidamento(*m, bp),
              nS = AggiungiTipoConsolidamento(*m, sol);
    const int cam = AggiungiTipoConsolidamento(*m, NuovoConsolidamento(vantor2::ctAllargamentoPilastro));
    m->SvuotaStoria();
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });

    const auto letto = [&](int n) {
        ImpostaConsolidamentoTipoSolaio(*m, 1, n);
        return checks::RinforzoSolaioModello(*m, m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0]);
    };
    const auto f = letto(nF);
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 3);
    EXPECT_EQ(f.Tipo, 20);
    EXPECT_FLOAT_EQ(f.Larghezza, 60);
    EXPECT_FLOAT_EQ(f.NumStrati, 2);
    EXPECT_FLOAT_EQ(f.Spessore, 0.165f);
    EXPECT_FLOAT_EQ(f.DistInizio, 12);
    EXPECT_FLOAT_EQ(f.DistFine, 15);
    EXPECT_EQ(f.NumMat, 2);
    const auto b = letto(nB);
    EXPECT_EQ(b.Tipo, 21);
    EXPECT_FLOAT_EQ(b.Larghezza, 90);
    EXPECT_FLOAT_EQ(b.Spessore, 5);
    EXPECT_FLOAT_EQ(b.DistInizio, 8);
    EXPECT_FLOAT_EQ(b.DistFine, 9);
    EXPECT_EQ(b.NumMat, 1);
    const auto s = letto(nS);
    EXPECT_EQ(s.Tipo, 22);
    EXPECT_FLOAT_EQ(s.SpessoreGetto, 60);
    EXPECT_EQ(s.NumMat, 2);
    EXPECT_FLOAT_EQ(s.FiConnettore, 14);
    EXPECT_FLOAT_EQ(s.HConnettore, 80);
    EXPECT_FLOAT_EQ(s.PassoConnettori, 40); // cm
    EXPECT_FLOAT_EQ(s.PrdAcciaio, 2500);
    EXPECT_FLOAT_EQ(s.RigidezzaConnettore, 12000);
    EXPECT_FLOAT_EQ(s.BarrePerMetro, 4);
    EXPECT_EQ(s.FiRete, 8);
    // No mesh steel of its own: the floor's bar steel.
    EXPECT_EQ(s.NumMatAcc, m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Solaio.NumMatAcc);

    // Refusals, the model untouched: a column jacket on a floor, a floor
    // kind on a section, a floor type that does not exist, an FRP without
    // modulus, a plate of no thickness, connectors without stiffness; an
    // assigned floor type cannot turn into a member kind.
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentoTipoSolaio(*m, 1, cam); }).find("non si applica al solaio"),
              std::string::npos);
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentiSezione(*m, SezioneElevazioneCons(*m), {nF}); }).find("non si applica"),
              std::string::npos);
    EXPECT_NE(ErroreCons([&] { ImpostaConsolidamentoTipoSolaio(*m, 99, nF); }).find("non esiste"), std::string::npos);
    auto senza = frp;
    senza.Nome = "altro";
    ScriviCampoCons(*m, senza, "frp rinforzo", 3);
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, senza); }).find("modulo elastico"), std::string::npos);
    auto sottile = bp;
    sottile.Nome = "sottile";
    ScriviCampoCons(*m, sottile, "Sp [mm]", 0);
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, sottile); }).find("non aumenta"), std::string::npos);
    auto cedevole = sol;
    cedevole.Nome = "cedevole";
    ScriviCampoCons(*m, cedevole, "Rig Pc daN/cm", 0);
    EXPECT_NE(ErroreCons([&] { AggiungiTipoConsolidamento(*m, cedevole); }).find("rigidezza"), std::string::npos);
    auto altro = m->EditorConsolidamenti.Tipo(nS - 1);
    altro.Tipo = vantor2::ctAllargamentoTrave;
    EXPECT_NE(ErroreCons([&] { ModificaTipoConsolidamento(*m, nS, altro); }).find("è assegnata al solaio"),
              std::string::npos);
    EXPECT_EQ(m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Consolidamento, nS);
    EXPECT_EQ(m->EditorConsolidamenti.Conta(), 4);

    // Undo, "none", and the archive.
    m->Annulla();
    EXPECT_EQ(m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Consolidamento, nB);
    vantor::TFlussoMemoria fl;
    nubrel::ScriviModello(*m, fl, nubrel::VersioneModelloCorrente);
    TInputMovra l;
    fl.Posiziona(0);
    nubrel::LeggiModello(fl, l);
    EXPECT_EQ(l.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Consolidamento, nB);
    EXPECT_TRUE(l.EditorConsolidamenti.Tipo(nS - 1) == m->EditorConsolidamenti.Tipo(nS - 1));
    ImpostaConsolidamentoTipoSolaio(*m, 1, 0);
    EXPECT_EQ(checks::RinforzoSolaioModello(*m, m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0]).Tipo,
              m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Rinforzo.Tipo);
}
