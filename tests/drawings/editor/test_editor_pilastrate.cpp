// The column-line rebar editor's engine on the example building after its
// checks: the corner column line (fixed line 1), its storey-1 piece given
// 4Ø20 corner bars instead of 4Ø12 through the bar inspector and checked again by the
// check run's column checker equals a fresh check of the same bars set
// through the results window's routine; the new section's resisting moment
// by hand: tests/drawings/editor/riferimenti/editor_pilastrate.py. The
// stirrup inspector writes its blocks into the record and the drawing's
// zones follow; the save keeps the generated records in ".ColonneMod"
// first (refused as a whole when that copy cannot be written) and the
// restore gives ".Colonne" back byte for byte; the beam-line restore drops
// only the line's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UVerificheSLU2.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UManipolazionePilastrate.h"
#include "drawings/editor/UManipolazioneTravate.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"
#include "drawings/editor/URipristinoArmature.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace editor_pilastrate_prova {

namespace {

std::string BytePil(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files the save and the restore write, put back when the case ends.
struct TFileConservatiPil {
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservatiPil(const fs::path& b)
    {
        for (const char* s : {".Colonne", ".ColonneMod", ".Campate", ".Campate2", ".FerriTelaioMOD", ".ColonneMomMin", ".TimbroVerifiche"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(BytePil(p)) : std::nullopt);
        }
    }
    ~TFileConservatiPil()
    {
        checkdata::FileColonne().Chiudi();
        checkdata::FileColonneMod().Chiudi();
        checkdata::TCampata::FileChiudi();
        for (const auto& [p, b] : file) {
            std::error_code ec;
            if (!b)
                fs::remove_all(p, ec);
            else
                std::ofstream(p, std::ios::binary) << *b;
        }
        std::error_code ec;
        fs::remove_all(file.front().first.string() + "Mod.tmp", ec);
    }
};

// The ".Pilastrate" record of fixed line `filo`.
int RecordDelFilo(const nubrel::TInputMovra& m, int filo)
{
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    const int n = static_cast<int>(fs::file_size(nome) / 212);
    for (int r = 0; r < n; ++r) {
        TSessioneManipolazionePilastrata s(m, r, checkdata::NomeFileTmp());
        if (s.Pilastrata().Filo == filo)
            return r;
    }
    return -1;
}

checks::TArmInSezTrasv Sezione(const checkdata::TColonna& c, int s)
{
    const auto pf = c.Mat_CA.PreFle(0);
    return checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
}

float Risultato(const checkdata::TColonna& c, int k, std::size_t campo)
{
    const auto pf = c.Mat_CA.PreFle(0);
    return pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k) + campo);
}

checkdata::TStaffature StaffeDi(const checkdata::TColonna& c)
{
    const auto t = c.Mat_CA.Taglio(0);
    return checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
}

// The design code of the example for one case, put back when it ends.
struct TNormaProvvisoria {
    vantor::TNormativa& n;
    vantor::TNormativa prima;
    TNormaProvvisoria(nubrel::TInputMovra& m, vantor::TNormativa v)
        : n(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa), prima(n)
    {
        n = v;
    }
    ~TNormaProvvisoria() { n = prima; }
};

} // namespace

TEST(EditorPilastrate, FerriDelPrimoPianoRiverificatiComeUnaVerificaNuova)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const int r = RecordDelFilo(e.Modello, 1);
    ASSERT_GE(r, 0);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    ASSERT_EQ(s.NumPil(), 3);
    ASSERT_EQ(s.NumModificabili(), 3);
    // Storey 1 as designed (50 x 50, the seismic least steel of 1 %):
    // 4Ø12 at the corners, 5Ø12 more on each face.
    const auto f0 = s.CaricaFerriSezione(0, 0);
    EXPECT_EQ(f0.DiamReggistaffe, 12);
    EXPECT_EQ(f0.DirittiX, 5);
    EXPECT_EQ(f0.DiamX, 12);
    EXPECT_EQ(f0.DirittiY, 10);
    EXPECT_EQ(f0.DiamY, 12);
    EXPECT_EQ(Sezione(s.Colonna(0), 0).NumFerriA1, 4);
    // The unedited line checks as the check run left it.
    for (int i = 0; i < 3; ++i) {
        const auto& es = s.Esiti()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(es.Verificato) << es.Messaggio;
    }
    auto f = f0;
    f.DiamReggistaffe = 20;
    s.AggiornaFerriSezione(0, 0, f);
    EXPECT_TRUE(s.FlagModifiche);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Sezione(s.Colonna(0), k).DiamA1, 20) << k;
    // The drawing's bars follow: Ø20 on storey 1.
    bool venti = false;
    for (std::size_t b = 0; b < s.Pilastrata().Ferri.size(); ++b)
        venti = venti || (s.Pilastrata().FerriPiano[b] == 1 && s.Pilastrata().Ferri[b].fi == 20);
    EXPECT_TRUE(venti);

    // A fresh check of the same bars set by the results window's routine.
    auto fresca = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    fresca->FileRead(s.Pilastrata().Pil[0].NumColonna - 1);
    checkdata::TColonna::FileChiudi();
    auto a = checks::ArmaturaColonnaCA(*fresca);
    a.DiamSpigoli = 20;
    checks::ImpostaArmaturaColonnaCA(e.Modello, *fresca, a);
    const auto rv = checks::RiverificaColonna(e.Modello, *fresca, e.Base.string());
    ASSERT_TRUE(rv.Record) << rv.Messaggio;
    const auto& dopo = s.Colonna(0);
    for (int k = 0; k < 3; ++k) {
        const float atteso = Risultato(*rv.Record, k, checks::MomRes::CoeffSic);
        EXPECT_NEAR(Risultato(dopo, k, checks::MomRes::CoeffSic), atteso, 1e-3 * std::fabs(atteso)) << k;
    }
    // The foot section's resisting moment by hand at the governing case's N
    // and moment direction (a corner of its seismic combination: the larger
    // My with the other sense's Mx; its response-curve moments on the
    // straight line between the column's first two stations).
    EXPECT_NEAR(Risultato(dopo, 0, checks::MomRes::N), -10639.0, 1.0);
    EXPECT_NEAR(Risultato(dopo, 0, checks::MomRes::Mx), 614169.0, 1.0);
    EXPECT_NEAR(std::fabs(Risultato(dopo, 0, checks::MomRes::My)), 1726664.0, 1.0);
    EXPECT_NEAR(Risultato(dopo, 0, checks::MomRes::MRx), 984369.8, 0.01 * 984369.8);
    EXPECT_NEAR(s.Esiti()[0].S[2], 1.6028, 0.01 * 1.6028);
    EXPECT_TRUE(s.Esiti()[0].Ok);
}

// The first save keeps the generated records; a second save keeps them
// still (not the first edit); the restore gives ".Colonne" back byte for
// byte and empties the backups, so a second restore finds none.
TEST(EditorPilastrate, CopiaDeiGeneratiERipristinoByteperByte)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const fs::path colonne = e.Base.string() + ".Colonne", mod = e.Base.string() + ".ColonneMod";
    std::error_code ec;
    fs::remove(mod, ec);
    const std::string generato = BytePil(colonne);
    const int r = RecordDelFilo(e.Modello, 1);
    ASSERT_GE(r, 0);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    // Nothing edited: nothing to restore.
    EXPECT_EQ(RipristinaPilastrata(s.Pilastrata()), 0);
    auto f = s.CaricaFerriSezione(0, 0);
    f.DiamReggistaffe = 20;
    s.AggiornaFerriSezione(0, 0, f);
    s.Salva();
    EXPECT_FALSE(s.FlagModifiche);
    ASSERT_TRUE(fs::exists(mod));
    EXPECT_NE(BytePil(colonne), generato);
    std::vector<int> linea;
    for (const auto& p : s.Pilastrata().Pil)
        linea.push_back(p.NumColonna - 1);
    auto letto = std::make_unique<checkdata::TColonna>();
    auto generati = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    const int64_t n = checkdata::FileColonne().Conteggio();
    ASSERT_GT(n, 3);
    checkdata::TColonna::FileChiudi();
    for (int64_t k = 0; k < n; ++k) {
        *letto = checkdata::TColonna{};
        letto->FileReadMod(k);
        checkdata::FileColonneMod().Chiudi();
        const bool dellaLinea = std::find(linea.begin(), linea.end(), k) != linea.end();
        if (!dellaLinea) {
            EXPECT_EQ(letto->Filo, 0) << k;
            continue;
        }
        // The generated record with its fixed line: 4Ø12 corners on storey 1.
        EXPECT_EQ(letto->Filo, 1) << k;
        if (k == linea[0]) {
            EXPECT_EQ(Sezione(*letto, 0).DiamA1, 12);
        }
    }
    // Second edit and save: the backup stays the generated record.
    f.DiamReggistaffe = 22;
    s.AggiornaFerriSezione(0, 0, f);
    s.Salva();
    *letto = checkdata::TColonna{};
    letto->FileReadMod(linea[0]);
    checkdata::FileColonneMod().Chiudi();
    EXPECT_EQ(Sezione(*letto, 0).DiamA1, 12);
    checkdata::TColonna::FileApri(false);
    generati->FileRead(linea[0]);
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(Sezione(*generati, 0).DiamA1, 22);

    EXPECT_EQ(RipristinaPilastrata(s.Pilastrata()), 3);
    EXPECT_EQ(BytePil(colonne), generato);
    EXPECT_EQ(RipristinaPilastrata(s.Pilastrata()), 0);
    EXPECT_EQ(BytePil(colonne), generato);
}

// The columns' least end moments (".ColonneMomMin", beside the records,
// read by the joints' hierarchy) follow the records: opening the editor,
// editing, a re-check from the results routine and closing without saving
// leave the file as it was; the save writes the edited piece's slot,
// sealed with the record it saved.
TEST(EditorPilastrate, MomentiMinimiScrittiSoloAlSalvataggio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const fs::path mm = checks::FileMomentiMinimiPilastri();
    auto stato = [&]() { return fs::exists(mm) ? std::optional<std::string>(BytePil(mm)) : std::nullopt; };
    const auto prima = stato();
    const int r = RecordDelFilo(e.Modello, 1);
    ASSERT_GE(r, 0);
    EXPECT_EQ(stato(), prima);
    {
        TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
        ASSERT_TRUE(s.Esiti()[0].Verificato) << s.Esiti()[0].Messaggio;
        auto f = s.CaricaFerriSezione(0, 0);
        f.DiamReggistaffe = 20;
        s.AggiornaFerriSezione(0, 0, f);
        EXPECT_EQ(stato(), prima);
        const auto rv = checks::RiverificaColonna(e.Modello, s.Colonna(0), e.Base.string());
        ASSERT_TRUE(rv.Record) << rv.Messaggio;
        EXPECT_EQ(stato(), prima);
    }
    EXPECT_EQ(stato(), prima);

    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    auto f = s.CaricaFerriSezione(0, 0);
    f.DiamReggistaffe = 20;
    s.AggiornaFerriSezione(0, 0, f);
    s.Salva();
    EXPECT_NE(stato(), prima);
    auto salvato = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    salvato->FileRead(s.Pilastrata().Pil[0].NumColonna - 1);
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(Sezione(*salvato, 0).DiamA1, 20);
    ASSERT_GE(salvato->Aste.Conta(), 1);
    const auto m = checks::MomentiMinimiPilastro(salvato->Aste.Id[1].Glob, salvato->Mat_CA.PreFle(0));
    ASSERT_TRUE(m);
    // The slot holds the moments of the saved bars' check.
    EXPECT_NE(m->PiedeMaxX, 0.0f);
}

// A backup that cannot be written refuses the whole save: ".Colonne" and
// ".ColonneMod" as they were, an Italian message.
TEST(EditorPilastrate, CopiaNonScrivibileNessunSalvataggio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const fs::path colonne = e.Base.string() + ".Colonne", mod = e.Base.string() + ".ColonneMod";
    std::error_code ec;
    fs::remove(mod, ec);
    const std::string generato = BytePil(colonne);
    const int r = RecordDelFilo(e.Modello, 1);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    auto f = s.CaricaFerriSezione(0, 0);
    f.DiamReggistaffe = 20;
    s.AggiornaFerriSezione(0, 0, f);
    // The temporary copy's name taken by a folder: the copy cannot be made.
    const fs::path tmp = e.Base.string() + ".ColonneMod.tmp";
    fs::create_directories(tmp / "occupato");
    try {
        s.Salva();
        ADD_FAILURE() << "salvataggio accettato senza copia";
    } catch (const vantor::EMovra& ex) {
        EXPECT_NE(std::string(ex.what()).find("Le modifiche non sono state salvate"), std::string::npos) << ex.what();
    }
    EXPECT_TRUE(s.FlagModifiche);
    EXPECT_EQ(BytePil(colonne), generato);
    EXPECT_FALSE(fs::exists(mod));
    fs::remove_all(tmp);
}

// The stirrup inspector: block A 60 cm at 5 (three blocks, A and C
// equal) into the record and the drawing's zones; refused blocks leave the
// record as it was.
TEST(EditorPilastrate, StaffeDellIspettore)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const int r = RecordDelFilo(e.Modello, 1);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    auto st = s.CaricaStaffePilastro(0);
    const float luce = st.Luce;
    ASSERT_GT(luce, 120);
    st.NumBlocchi = 3;
    st.AeCUguali = true;
    st.Lunghezza[0] = 60;
    st.Passo = {5, 15, 0};
    const auto prima = s.Colonna(0).Mat_CA.Dati;
    // Refused: A and C longer than the clear height; a spacing of 0.
    auto lungo = st;
    lungo.Lunghezza[0] = luce / 2 + 1;
    try {
        s.AggiornaStaffePilastro(0, lungo);
        ADD_FAILURE();
    } catch (const vantor::EMovra& ex) {
        EXPECT_STREQ(ex.what(), "La lunghezza  della dei singoli tratti non deve superare la luce totale");
    }
    auto zero = st;
    zero.Passo[1] = 0;
    try {
        s.AggiornaStaffePilastro(0, zero);
        ADD_FAILURE();
    } catch (const vantor::EMovra& ex) {
        EXPECT_STREQ(ex.what(), "Inserire un valore positivo per il passo di ogni tratto");
    }
    EXPECT_TRUE(s.Colonna(0).Mat_CA.Dati == prima);
    EXPECT_FALSE(s.FlagModifiche);

    s.AggiornaStaffePilastro(0, st);
    const auto letto = s.CaricaStaffePilastro(0);
    EXPECT_EQ(letto.NumBlocchi, 3);
    EXPECT_FLOAT_EQ(letto.Lunghezza[0], 60);
    EXPECT_FLOAT_EQ(letto.Passo[0], 5);
    EXPECT_NEAR(letto.Lunghezza[1], luce - 120, 1e-3);
    EXPECT_FLOAT_EQ(letto.Passo[1], 15);
    EXPECT_FLOAT_EQ(letto.Lunghezza[2], 60);
    EXPECT_FLOAT_EQ(letto.Passo[2], 5);
    EXPECT_TRUE(letto.AeCUguali);
    // The drawing: a zone of 60 at 5 under the head node and one at the foot.
    int a5 = 0;
    for (const auto& z : CalcolaZoneStaffePilastro(s.Pilastrata(), 0))
        if (!z.Nodo && std::fabs(z.Passo - 5) < 1e-3 && std::fabs(z.Lunghezza - 60) < 1e-3)
            ++a5;
    EXPECT_EQ(a5, 2);
}

// The user's block lengths: the stirrup inspector's head and foot blocks
// survive the next check run, which checks the shear block by block on
// them; a critical block shorter than the critical length is refused by the
// inspector (nothing changed) and by the check (a record that holds it is
// not checked). Storey-1 piece, 50 x 50, clear height 270: lcr 50 cm
// (NTC 2018 §7.4.6.1.2); Ø8 of two legs at 10 / 15 / 10 with 60 cm head
// and foot blocks, VRd by hand (NTC 2018 §4.1.2.3.5.2):
// tests/drawings/editor/riferimenti/editor_pilastrate_zone_staffe.py. A record
// of before the lengths (mark 1) keeps the checker's zones.
TEST(EditorPilastrate, ZoneDelleStaffeDellUtenteNellaVerifica)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const int r = RecordDelFilo(e.Modello, 1);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    EXPECT_FLOAT_EQ(checks::LunghezzaCriticaStaffeColonnaCA(s.Colonna(0)), 50.0f);
    auto st = s.CaricaStaffePilastro(0);
    ASSERT_EQ(st.NumBlocchi, 3);
    EXPECT_NEAR(st.Luce, 270.0f, 1e-3);
    st.AeCUguali = false;
    st.Lunghezza = {60, 0, 60};
    st.Passo = {10, 15, 10};
    const auto prima = s.Colonna(0).Mat_CA.Dati;
    const std::string pilastro = "del pilastro del filo 1, piano " + std::to_string(s.Colonna(0).Piano);
    const struct {
        float a, c;
        std::string testo;
    } rifiutati[] = {
        {40, 60, "Zona critica di testa delle staffe " + pilastro +
                     " lunga 40 cm: la lunghezza critica minima è 50 cm (NTC 2018 §7.4.6.1.2). Staffe non modificate."},
        {60, 45, "Zona critica di piede delle staffe " + pilastro +
                     " lunga 45 cm: la lunghezza critica minima è 50 cm (NTC 2018 §7.4.6.1.2). Staffe non modificate."},
    };
    for (const auto& caso : rifiutati) {
        auto x = st;
        x.Lunghezza[0] = caso.a, x.Lunghezza[2] = caso.c;
        try {
            s.AggiornaStaffePilastro(0, x);
            ADD_FAILURE() << caso.a << " / " << caso.c;
        } catch (const vantor::EMovra& ex) {
            EXPECT_EQ(std::string(ex.what()), caso.testo);
        }
    }
    EXPECT_TRUE(s.Colonna(0).Mat_CA.Dati == prima);
    EXPECT_FALSE(s.FlagModifiche);

    s.AggiornaStaffePilastro(0, st);
    // The next check run: the lengths as given, the shear block by block.
    const auto nuova = checks::RiverificaColonna(e.Modello, s.Colonna(0), e.Base.string());
    ASSERT_TRUE(nuova.Record) << nuova.Messaggio;
    const auto z = StaffeDi(*nuova.Record);
    ASSERT_EQ(z.NumBlocchi, 3);
    EXPECT_FLOAT_EQ(z.LunghezzaTratto(1), 600.0f);
    EXPECT_NEAR(z.LunghezzaTratto(2), 1500.0f, 1e-2);
    EXPECT_FLOAT_EQ(z.LunghezzaTratto(3), 600.0f);
    const auto date = checks::StaffeColonnaCA(*nuova.Record);
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->Date && date->LunghezzeDate);
    const float vrd[3] = {40361.0f, 26907.3f, 40361.0f}; // daN
    for (int b = 0; b < 3; ++b) {
        EXPECT_FLOAT_EQ(z.Passo(b + 1), b == 1 ? 150.0f : 100.0f);
        for (std::size_t off : {std::size_t{24}, std::size_t{28}}) {
            float v = 0;
            std::memcpy(&v, z.Sect[static_cast<std::size_t>(b)].data() + off, sizeof v);
            EXPECT_NEAR(v / 10.0f, vrd[b], 2.0f) << "blocco " << b + 1;
        }
    }
    // The column-line drawing: two 60 cm zones at 10.
    auto dis = s.Pilastrata();
    dis.Pil[0].Staffe = z;
    int a10 = 0;
    for (const auto& zona : CalcolaZoneStaffePilastro(dis, 0))
        if (!zona.Nodo && std::fabs(zona.Passo - 10) < 1e-3 && std::fabs(zona.Lunghezza - 60) < 1e-3)
            ++a10;
    EXPECT_EQ(a10, 2);

    // A record holding a head block below lcr: not checked, with the reason.
    auto corta = *nuova.Record;
    {
        auto t = corta.Mat_CA.Taglio(0);
        auto c = checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
        c.SetZona(1, 100.0f, 400.0f);
        c.Scrivi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
    }
    const auto rifiutata = checks::RiverificaColonna(e.Modello, corta, e.Base.string());
    EXPECT_NE(rifiutata.Esito, checks::TEsitoElemento::Superato);
    EXPECT_NE(rifiutata.Messaggio.find("Zona critica di testa delle staffe del pilastro del filo 1, piano " +
                                       std::to_string(corta.Piano) +
                                       " lunga 40 cm: la lunghezza critica minima è 50 cm"),
              std::string::npos)
        << rifiutata.Messaggio;
    ASSERT_TRUE(rifiutata.Record);
    EXPECT_FLOAT_EQ(StaffeDi(*rifiutata.Record).LunghezzaTratto(1), 400.0f); // not laid again
    // Marked as before the lengths (the ties alone the user's): the checker's
    // own zones at lcr again.
    auto vecchia = *nuova.Record;
    vecchia.Mat_CA.Taglio(0).data()[checkdata::TColonnaTaglioSLU::Staffe + checks::OffMarcaStaffeDate] = 1;
    const auto rivista = checks::RiverificaColonna(e.Modello, vecchia, e.Base.string());
    ASSERT_TRUE(rivista.Record) << rivista.Messaggio;
    const auto zv = StaffeDi(*rivista.Record);
    EXPECT_FLOAT_EQ(zv.LunghezzaTratto(1), 500.0f);
    EXPECT_FLOAT_EQ(zv.LunghezzaTratto(3), 500.0f);
    EXPECT_FALSE(checks::StaffeColonnaCA(*rivista.Record)->LunghezzeDate);
}

// The legs: under D.M. 2018 the check lays them ("Numero Bracci X" read
// only, "Numero Bracci Y" hidden, typed legs ignored); under D.M. 2008 the
// user's, and the hoops follow them: 4 legs across y on the storey-1 piece
// (50 x 50, cover 3, ties Ø8, bars Ø12) give the perimeter hoop through the
// corner bars and an inner hoop round the middle two of four bars evenly
// spaced between them (tests/drawings/editor/riferimenti/editor_pilastrate_staffe.py);
// before, the record kept the check's perimeter hoop alone.
TEST(EditorPilastrate, CerchiDelleStaffeDaiBracciSecondoLaNorma)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const int r = RecordDelFilo(e.Modello, 1);
    ASSERT_GE(r, 0);
    {
        TNormaProvvisoria norma(e.Modello, vantor::TNormativa::DM2018);
        TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
        auto st = s.CaricaStaffePilastro(0);
        EXPECT_FALSE(st.BracciModificabili);
        EXPECT_TRUE(st.VediBracciX);
        EXPECT_FALSE(st.VediBracciY);
        const int bx = st.BracciX;
        st.BracciX = bx + 2;
        s.AggiornaStaffePilastro(0, st);
        EXPECT_EQ(s.CaricaStaffePilastro(0).BracciX, bx);
    }
    TNormaProvvisoria norma(e.Modello, vantor::TNormativa::DM2008);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    auto st = s.CaricaStaffePilastro(0);
    EXPECT_TRUE(st.BracciModificabili);
    EXPECT_TRUE(st.VediBracciY);
    ASSERT_EQ(st.Diametro, 8);
    EXPECT_EQ(StaffeDi(s.Colonna(0)).NumStafSez, 1);
    st.BracciX = 4;
    st.BracciY = 2;
    s.AggiornaStaffePilastro(0, st);
    const auto dopo = StaffeDi(s.Colonna(0));
    EXPECT_EQ(dopo.NumBracci, 4);
    EXPECT_EQ(dopo.NumBracciY, 2);
    ASSERT_EQ(dopo.NumStafSez, 2);
    // Corners (mm about the middle): perimeter, then the inner hoop.
    const float attesi[2][4] = {{-206.0f, 206.0f, -206.0f, 206.0f}, {-206.0f, 206.0f, -68.6667f, 68.6667f}};
    for (int k = 0; k < 2; ++k) {
        const auto& q = dopo.StaffeSez[k + 1];
        EXPECT_NEAR(q[0].X, attesi[k][0], 0.01) << k;
        EXPECT_NEAR(q[2].X, attesi[k][1], 0.01) << k;
        EXPECT_NEAR(q[0].Y, attesi[k][2], 0.01) << k;
        EXPECT_NEAR(q[2].Y, attesi[k][3], 0.01) << k;
    }
    // The column table lists both hoops of the piece (before: the perimeter
    // one alone), each round the bars it holds with its hooks, as the
    // schedule lists it (before: 42 x 42, L=184 and 14 x 42, L=128, from
    // the corners on the bar axes).
    TSchedaTabPil scheda;
    scheda.Forma = 'R';
    scheda.Staffe = dopo;
    scheda.DiamAngoli = 12;
    const auto tipi = TipiStaffeTabPil(scheda);
    ASSERT_EQ(tipi.size(), 2u);
    // Their sides on the centre line, half a Ø12 and half a Ø8 outside the
    // corners (before the outer 44 x 44 and 17 x 44): 412 + 20 = 432 and
    // 137.3 + 20 = 157.3 mm, 2 (15.7 + 43.2) + 16 = 133.9.
    auto riga = [](const char* lati, int l) {
        char t[64];
        std::snprintf(t, sizeof t, "1 \xC3\xB8 8 ( %s  L=%4d )", lati, l);
        return std::string(t);
    };
    EXPECT_EQ(tipi[0], riga("43.2x43.2", 189));
    EXPECT_EQ(tipi[1], riga("15.7x43.2", 134));
}

// The outcome of a piece as the window shows it: the stress label is the
// least ratio of the combinations the check ran, the stirrup label the
// least shear ratio of the block, both as the record holds them; and the
// code's minimum rules ("Controllo minimi normativa"): face bars Ø10 on the
// storey-1 piece (corners Ø20, so that bending still passes) break the
// least diameter of 12 mm (NTC 2018 §4.1.6.1.2): ticked, the piece fails
// with "Arm. Min. Norm. NV" / "Quantità Arm. Min. Prescr" and its three
// lines red; unticked, that reason goes and the piece shows as passing
// with "Minimi norm. non controllati" naming the rule, while its record,
// saved, still fails as the next check run fails it.
TEST(EditorPilastrate, EtichetteEMinimiDiNormativa)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const int r = RecordDelFilo(e.Modello, 1);
    ASSERT_GE(r, 0);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    const auto& es = s.Esiti()[0];
    ASSERT_TRUE(es.Verificato) << es.Messaggio;
    // Labels from the record.
    const auto& c = s.Colonna(0);
    const auto sle = c.Mat_CA.SleB();
    using S = checkdata::TColonnaSLE;
    for (int sez = 0; sez < 3; ++sez) {
        const int j = 2 - sez;
        float minimo = 1e30f;
        std::string nome;
        const char* const nomi[3] = {"Srara", "Sfreq", "Sqperm"};
        for (std::size_t k = 0; k < 3; ++k)
            if (sle.Bool(S::Tensioni + S::DimTens * k) && sle.SezioneScritta(false, k, j)) {
                const float v = sle.Get<float>(S::Tensioni + S::DimTens * k + 1 + 40 * static_cast<std::size_t>(j) + 28);
                if (v < minimo)
                    minimo = v, nome = nomi[k];
            }
        char atteso[64];
        std::snprintf(atteso, sizeof atteso, " = %5.2f", minimo);
        EXPECT_EQ(EtichettaSezionePilastro(es, sez, true), nome.empty() ? std::string("-") : nome + atteso) << sez;
        std::snprintf(atteso, sizeof atteso, "S = %5.2f", es.S[static_cast<std::size_t>(sez)]);
        EXPECT_EQ(EtichettaSezionePilastro(es, sez, false), es.SezioneAttiva[static_cast<std::size_t>(sez)] ? atteso : "-");
    }
    const auto st = StaffeDi(c);
    ASSERT_GE(es.NumBlocchi, 1);
    EXPECT_EQ(es.NumBlocchi, st.NumBlocchi);
    for (int b = 0; b < es.NumBlocchi; ++b) {
        float v1 = 0, v2 = 0;
        std::memcpy(&v1, st.Sect[static_cast<std::size_t>(b)].data() + 36, 4);
        std::memcpy(&v2, st.Sect[static_cast<std::size_t>(b)].data() + 40, 4);
        const float m = std::min(v1, v2);
        char atteso[64];
        std::snprintf(atteso, sizeof atteso, "s=%.2f", m);
        EXPECT_EQ(EtichettaBloccoPilastro(es, b), m < 1000 ? atteso : "-") << b;
        EXPECT_EQ(es.BloccoOk[static_cast<std::size_t>(b)], m >= 1.0f) << b;
    }
    EXPECT_TRUE(es.Ok);
    EXPECT_TRUE(es.MinimiNonControllati.empty());

    auto f = s.CaricaFerriSezione(0, 0);
    f.DiamReggistaffe = 20;
    f.DiamX = 10;
    s.AggiornaFerriSezione(0, 0, f);
    {
        const auto& ko = s.Esiti()[0];
        EXPECT_FALSE(ko.Ok);
        ASSERT_FALSE(ko.Motivi.empty());
        EXPECT_EQ(ko.Motivi[0].Testo, "Arm. Min. Norm. NV");
        ASSERT_FALSE(ko.Motivi[0].Voci.empty());
        EXPECT_EQ(ko.Motivi[0].Voci[0], "Quantità Arm. Min. Prescr");
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(ko.SezioneOk[static_cast<std::size_t>(k)]) << k;
            EXPECT_GE(ko.S[static_cast<std::size_t>(k)], 1.0f) << k;
        }
        EXPECT_EQ(s.Colonna(0).EsitoVerifica, checkdata::EV_KO);
    }
    s.ImpostaControlloMinimi(false);
    {
        const auto& ok = s.Esiti()[0];
        EXPECT_TRUE(ok.Ok);
        EXPECT_TRUE(ok.Motivi.empty());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ok.SezioneOk[static_cast<std::size_t>(k)], ok.SezioneAttiva[static_cast<std::size_t>(k)]) << k;
        // Only the view forgets the minimum rules: the record keeps the
        // failure the check run would give it, and is saved so.
        EXPECT_EQ(s.Colonna(0).EsitoVerifica, checkdata::EV_KO);
        // The tree never shows a plain pass over it: the rule broken named.
        EXPECT_EQ(ok.MinimiNonControllati, (std::vector<std::string>{"Quantità Arm. Min. Prescr"}));
    }
    // Ticked again: the failure, and nothing "not checked".
    s.ImpostaControlloMinimi(true);
    EXPECT_FALSE(s.Esiti()[0].Ok);
    EXPECT_TRUE(s.Esiti()[0].MinimiNonControllati.empty());
    s.ImpostaControlloMinimi(false);
    s.Salva();
    auto salvata = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    salvata->FileRead(s.Pilastrata().Pil[0].NumColonna - 1);
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(salvata->EsitoVerifica, checkdata::EV_KO);
}

// "Ripristina Travata": nothing written for a line without entry; with
// one, only that line's entry goes.
TEST(EditorPilastrate, RipristinoDellaTravata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    const fs::path mod = e.Base.string() + ".FerriTelaioMOD";
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    s.Apri(0);
    ASSERT_FALSE(s.Ferri.empty());
    ASSERT_TRUE(s.EliminaFerro(0).Eseguita);
    s.Salva();
    ASSERT_EQ(ferri.size(), 1u);
    const std::string salvato = BytePil(mod);
    EXPECT_EQ(RipristinaTravataModificata(e.Modello, ferri, 1), 0);
    EXPECT_EQ(BytePil(mod), salvato);
    EXPECT_EQ(ferri.size(), 1u);
    EXPECT_EQ(RipristinaTravataModificata(e.Modello, ferri, 0), 1);
    EXPECT_TRUE(ferri.empty());
    TArrayFerriTelai letti;
    ASSERT_TRUE(LeggiFerriTelaioModificati(e.Base, letti));
    EXPECT_TRUE(letti.empty());
}

// Impossible values in the column editor's inspectors (a diameter of 0 or
// below, one not in the list, a count in the millions or below zero, a
// spacing of 0): each refused with its Italian reason, the piece's record as it was
// and nothing to save.
TEST(EditorPilastrate, ValoriImpossibiliRifiutati)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiPil conservati(e.Base);
    TSessioneManipolazionePilastrata s(e.Modello, RecordDelFilo(e.Modello, 1), e.Base.string());
    const auto prima = s.Colonna(0).Mat_CA.Dati;
    const TFerriSezionePilastro f = s.CaricaFerriSezione(0, 0);
    const TStaffePilastro st = s.CaricaStaffePilastro(0);
    struct TCaso {
        const char* nome;
        std::function<void()> applica;
        const char* messaggio;
    };
    auto ferri = [&](auto cambia) {
        return [&, cambia] {
            auto g = f;
            cambia(g);
            s.AggiornaFerriSezione(0, 0, g);
        };
    };
    auto staffe = [&](auto cambia) {
        return [&, cambia] {
            auto g = st;
            cambia(g);
            s.AggiornaStaffePilastro(0, g);
        };
    };
    const std::vector<TCaso> casi = {
        {"spigoli Ø0", ferri([](auto& g) { g.DiamReggistaffe = 0; }), "Diametro dei reggistaffe non valido: 0 mm"},
        {"spigoli Ø-12", ferri([](auto& g) { g.DiamReggistaffe = -12; }), "Diametro dei reggistaffe non valido: -12 mm"},
        {"ferri X Ø13", ferri([](auto& g) { g.DirittiX = 2; g.DiamX = 13; }), "Diametro dei ferri in direzione X non valido: 13 mm"},
        {"un milione di ferri", ferri([](auto& g) { g.DirittiX = 1000000; }), "di ferri diritti in direzione X"},
        {"ferri negativi", ferri([](auto& g) { g.MonconiY = -3; }), "di monconi in direzione Y"},
        {"staffe Ø0", staffe([](auto& g) { g.Diametro = 0; }), "Diametro delle staffe non valido: 0 mm"},
        {"staffe Ø-8", staffe([](auto& g) { g.Diametro = -8; }), "Diametro delle staffe non valido: -8 mm"},
        {"passo nullo", staffe([](auto& g) { g.NumBlocchi = 1; g.Passo = {0, 0, 0}; }),
         "Inserire un valore positivo per il passo di ogni tratto"},
    };
    for (const auto& c : casi) {
        try {
            c.applica();
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const vantor::EMovra& ex) {
            EXPECT_NE(std::string(ex.what()).find(c.messaggio), std::string::npos) << c.nome << ": " << ex.what();
        }
        EXPECT_TRUE(s.Colonna(0).Mat_CA.Dati == prima) << c.nome;
        EXPECT_FALSE(s.FlagModifiche) << c.nome;
    }
}

} // namespace editor_pilastrate_prova
