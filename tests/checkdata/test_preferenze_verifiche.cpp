#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "CartellaLavoro.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Dialoghi.h"
#include "Valore.h"

using namespace checkdata;

namespace {
TDatiModelloVerifiche Modello(uint8_t normativa = 6, uint8_t classeUso = 2)
{
    TDatiModelloVerifiche m;
    m.Normativa = static_cast<vantor::TNormativa>(normativa);
    m.ClasseUso = classeUso;
    m.QuotaMassimaNodi = 1234.0f;
    m.TipiAzioniVariabili = {2, 3, 5, 1};
    return m;
}

std::unique_ptr<TPreferenzeVerifiche> Default(const TDatiModelloVerifiche& m)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    ImpostaPreferenzeVerificheDefault(m, false, *p);
    return p;
}

std::vector<uint8_t> Scrivi(const TDatiModelloVerifiche& m, int32_t versione, TPreferenzeVerifiche& p)
{
    vantor::TFlussoMemoria s;
    ScriviPreferenzeVerificheSuFlusso(m, versione, s, p);
    return s.Dati();
}

std::unique_ptr<TPreferenzeVerifiche> Leggi(const TDatiModelloVerifiche& m, std::vector<uint8_t> dati)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    vantor::TFlussoMemoria s(std::move(dati));
    LeggiPreferenzeVerificheDaFlusso(m, s, *p);
    return p;
}

bool Uguali(const TPreferenzeVerifiche& a, const TPreferenzeVerifiche& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

TEST(PreferenzeVerifiche, DimensioneDelRecord)
{
    EXPECT_EQ(sizeof(TPreferenzeVerifiche), 276312u);
}

TEST(PreferenzeVerifiche, Default)
{
    const auto m = Modello(6, 3);
    auto p = Default(m);
    EXPECT_EQ(p->Versione, 115);
    for (const auto& b : p->Piano) {
        EXPECT_EQ(b.b[0], 14);
        EXPECT_EQ(b.b[418], 12);
        int16_t v;
        std::memcpy(&v, b.b + 2487, 2);
        EXPECT_EQ(v, 100);
    }
    EXPECT_FALSE(p->Sld.EseguiVerifica);
    EXPECT_TRUE(p->Sld.EseguiResistenza);
    EXPECT_TRUE(Default(Modello(6, 2))->Sld.EseguiVerifica);
    EXPECT_FALSE(Default(Modello(6, 2))->Sld.EseguiResistenza);
    EXPECT_EQ(Val(p->LungCommFer), 1140);
    EXPECT_EQ(p->Varie.TipoVerificaDuttilita, 4);
    EXPECT_EQ(Val(p->Varie.DatiMartel.E[3].V0), 15.0f);
    EXPECT_EQ(p->OLD_DurAzElemLegno[0][0], 1);
    EXPECT_EQ(p->OLD_DurAzElemLegno[1][0], 3);
    EXPECT_EQ(p->OLD_DurAzElemLegno[2][0], 4);
    EXPECT_EQ(p->OLD_DurAzElemLegno[3][0], 0);
    EXPECT_EQ(p->Plinti.Versione(), 8);
}

TEST(PreferenzeVerifiche, EsercizioPerNormativa)
{
    struct {
        uint8_t norma;
        float freqAmp, permCls, stcPermFreccia;
        bool trFreqDef, stcPermDef;
    } casi[] = {
        {6, 0.4f, 0.45f, 0.002f, false, false},
        {3, 0.5f, 0.5f, 0.01f, false, false},
        {2, 0.3f, 1.25f, 0.01f, true, false},
        {1, 0.0f, 0.0f, 0.01f, true, false},
    };
    for (const auto& c : casi) {
        auto p = Default(Modello(c.norma));
        EXPECT_FLOAT_EQ(p->Sle.TraveCA.Freq.AmpiezzaMax, c.freqAmp) << int(c.norma);
        EXPECT_FLOAT_EQ(p->Sle.TraveCA.Perm.CoefTensLimCLS, c.permCls) << int(c.norma);
        EXPECT_FLOAT_EQ(p->Sle.Stc.Perm.FrecciaMax, c.stcPermFreccia) << int(c.norma);
        EXPECT_EQ(bool(p->Sle.TraveCA.Freq.Deformabilita), c.trFreqDef) << int(c.norma);
        EXPECT_EQ(bool(p->Sle.Stc.Perm.Deformabilita), c.stcPermDef) << int(c.norma);
    }
    EXPECT_TRUE(Default(Modello(2))->Sle.TraveCA.Perm.Deformabilita);
    EXPECT_FLOAT_EQ(Default(Modello(3))->Sle.PareteCA.Rara.AmpiezzaMax, 0.5f);
    EXPECT_FLOAT_EQ(Default(Modello(6))->Sle.Stc_Pendrel.Perm.Fase2_Def_Freccia_Sbalzi, 400.0f);
    EXPECT_EQ(Val(Default(Modello(1))->Sle.Stc_Pendrel.Perm.Fase2_Def_Freccia_Sbalzi), 0.0f);
}

TEST(PreferenzeVerifiche, DefaultMantenendoLeOpzioni)
{
    auto p = Default(Modello(6));
    p->Slu.PilasCA.CotTetaMax = 1.7f;
    p->Piano[3].b[0] = 99;
    ImpostaPreferenzeVerificheDefault(Modello(5), true, *p);
    EXPECT_FLOAT_EQ(p->Slu.PilasCA.CotTetaMax, 1.7f);
    EXPECT_EQ(p->Piano[3].b[0], 99);
    EXPECT_FALSE(p->Slu.PilasCA.LimitaTaglioSpEl);
    EXPECT_EQ(p->Varie.TipoVerificaDuttilita, 0);
    ImpostaPreferenzeVerificheDefault(Modello(6), true, *p);
    EXPECT_TRUE(p->Slu.PilasCA.LimitaTaglioSpEl);
}

TEST(PreferenzeVerifiche, Predicati)
{
    struct {
        int norma;
        bool retta, tt;
    } casi[] = {{5, true, true}, {7, false, false}, {4, false, false}, {2, true, true}, {0xFF, false, false}, {3, true, false}};
    for (const auto& c : casi) {
        EXPECT_EQ(NormativaConFlessioneRetta(static_cast<vantor::TNormativa>(c.norma)), c.retta) << c.norma;
        EXPECT_EQ(NormativaConTaglioTorsione(static_cast<vantor::TNormativa>(c.norma)), c.tt) << c.norma;
    }
    auto m = Modello(6);
    m.PresenzaIsolatori = true;
    CercaPianoIsolatori(m, {3, 1});
    EXPECT_EQ(PreferenzeVerifiche().Slu.IsolatoreSismico.PianoMaxIso, 1);
    m.Normativa = vantor::TNormativa::Norm0;
    CercaPianoIsolatori(m, {3, 1});
    EXPECT_EQ(PreferenzeVerifiche().Slu.IsolatoreSismico.PianoMaxIso, 0);
    m.DurataAzioniVariabili = {1, 2, 3, 9};
    EXPECT_EQ(GetDurAzElemLegnoUtente(m), (std::vector<uint8_t>{1, 3, 2, 0}));
}

TEST(PreferenzeVerifiche, DimensioniDelFilePerVersione)
{
    const auto m = Modello(6);
    struct {
        int32_t versione;
        std::size_t byte;
    } casi[] = {{0, 276011}, {115, 276011}, {114, 276011}, {104, 254894}, {27, 186113}};
    for (const auto& c : casi) {
        auto p = Default(m);
        EXPECT_EQ(Scrivi(m, c.versione, *p).size(), c.byte) << c.versione;
        EXPECT_EQ(p->Versione, c.versione == 0 ? 115 : c.versione);
    }
}

TEST(PreferenzeVerifiche, AndataERitorno)
{
    const auto m = Modello(6);
    auto p = Default(m);
    p->Slu.Stc.Legno.Def.Sbalzo.Uf = 77;
    p->Varie.DatiMartel.E[2].V13 = 3.5f;
    p->Piano[51].b[4931] = 5;
    p->Plinti.SetStratiNs(0);
    const auto dati = Scrivi(m, 0, *p);
    auto l = Leggi(m, dati);
    // Not stored in the current version: the old timber durations and the
    // spare area of Varie; a strata count of 0 comes back as 1.
    std::memset(p->OLD_DurAzElemLegno, 0, sizeof p->OLD_DurAzElemLegno);
    std::memset(p->Varie.Persi, 0, sizeof p->Varie.Persi);
    p->Plinti.SetStratiNs(1);
    EXPECT_TRUE(Uguali(*l, *p));
}

// Section L and VerNodoUsaCirc_7_2019 are held from version 113: a file of
// version 112 lacks them.
TEST(PreferenzeVerifiche, Versione112)
{
    const auto m = Modello(6);
    auto p = Default(m);
    for (auto& b : p->Piano) {
        b.b[425] = 77;
        b.b[428] = 66;
    }
    p->VerNodoUsaCirc_7_2019 = true;
    p->Slu.TraveTbs2.ModGrecaDefo = true;
    auto l = Leggi(m, Scrivi(m, 112, *p));
    EXPECT_EQ(l->Versione, 115);
    for (const auto& b : l->Piano) {
        EXPECT_EQ(b.b[4526], 77);
        EXPECT_EQ(b.b[4527], 66);
    }
    EXPECT_FALSE(l->VerNodoUsaCirc_7_2019);
    EXPECT_FALSE(l->Slu.TraveTbs2.ModGrecaDefo);
}

TEST(PreferenzeVerifiche, Versione64SolaiPerFamiglia)
{
    const auto m = Modello(6);
    auto p = Default(m);
    auto& stc = p->Slu.Stc;
    stc.Perso_Acc_Rara = true;
    stc.Perso_Acc_Freq = false;
    stc.Perso_Acc_Uvar = 300;
    stc.Perso_Acc_Umax = 250;
    stc.Perso_Leg_Perm = true;
    stc.Perso_Leg_Ui = 123;
    p->Sle.Stc_Pendrel.Carat.Perso_Fase1_Def_Esegui = true;
    p->Sle.Stc_Pendrel.Carat.Perso_Fase1_Def_Freccia = 400;
    auto l = Leggi(m, Scrivi(m, 64, *p));
    const auto& s = l->Slu.Stc;
    for (const auto* a : {&s.Acc_Putr_Tav, &s.Acc_Lam_Gre, &s.Acc_Pro_Aff})
        EXPECT_TRUE(a->Def.Rara);
    EXPECT_EQ(Val(s.Acc_Lam_Gre.Def.Campata.Uvar), 400);
    EXPECT_EQ(s.Acc_Pro_Aff.Def.Campata.Umax, 400);
    EXPECT_EQ(s.Acc_Putr_Tav.Def.Campata.Uvar, 300);
    EXPECT_EQ(s.Acc_Putr_Tav.Def.Campata.Umax, 250);
    EXPECT_TRUE(s.Legno.Res.Perm);
    EXPECT_EQ(s.Legno.Def.Campata.Ui, 123);
    EXPECT_EQ(Val(s.Perso_Acc_Uvar), 0);
    EXPECT_EQ(l->Sle.Stc_Pendrel.Carat.Perso_Fase1_Def_Freccia, 0.0f);
    EXPECT_TRUE(l->Sle.Stc_Pendrel.PresSagomati);
}

TEST(PreferenzeVerifiche, VersioniAntiche)
{
    const auto m = Modello(6);
    // Version 16: no Varie in the file, every default kept.
    {
        auto p = Default(m);
        p->Varie.SpessoreGiunto = 99;
        auto l = Leggi(m, Scrivi(m, 16, *p));
        EXPECT_EQ(Val(l->Varie.SpessoreGiunto), 15);
        EXPECT_EQ(l->Varie.Metodo_verifica_capacita_portante, 3);
        EXPECT_TRUE(l->Slu.PilasMe.EseguiVerificaTorsione);
    }
    // Version 89: bearing method 7 becomes 9; pounding entries take the
    // model's highest node level.
    {
        auto p = Default(m);
        p->Varie.Metodo_verifica_capacita_portante = 7;
        p->OLD_DurAzElemLegno[4][1] = 3;
        auto l = Leggi(m, Scrivi(m, 89, *p));
        EXPECT_EQ(l->Varie.Metodo_verifica_capacita_portante, 9);
        EXPECT_EQ(l->Varie.DatiMartel.E[1].V9, 1234.0f);
        EXPECT_EQ(Val(l->Varie.DatiMartel.E[1].V0), 15.0f);
        EXPECT_EQ(l->OLD_DurAzElemLegno[4][1], 3);
        EXPECT_EQ(l->Versione, 115);
    }
    // Version 88: the second byte of every pair is cleared.
    {
        auto p = Default(m);
        p->OLD_DurAzElemLegno[4][1] = 3;
        auto l = Leggi(m, Scrivi(m, 88, *p));
        EXPECT_EQ(l->OLD_DurAzElemLegno[4][1], 0);
        EXPECT_EQ(l->OLD_DurAzElemLegno[0][0], 1);
    }
    // Version 27: older plinth layout with its strata, column conditions rebuilt.
    {
        auto p = Default(m);
        p->Plinti.SetStratiNs(3);
        p->Plinti.b[TPlintiVer::OffStratiNs + 4 + 10] = 42;
        p->Sle.PilasCA.Perm.Fessurazione = true;
        const auto dati = Scrivi(m, 27, *p);
        int32_t layout;
        std::memcpy(&layout, dati.data() + dati.size() - 816 + 22, 4);
        EXPECT_EQ(layout, 2);
        auto l = Leggi(m, dati);
        EXPECT_EQ(l->Plinti.StratiNs(), 1); // reset to the defaults by the write, then 0 -> 1
        EXPECT_FALSE(l->Sle.PilasCA.Perm.Fessurazione);
        EXPECT_FLOAT_EQ(l->Sle.PilasCA.Perm.AmpiezzaMax, 0.4f);
        EXPECT_FALSE(l->Sle.PareteCA.Rara.TensioniEse);
    }
    // Version 104: fields of later versions take their values for a file without them.
    {
        auto p = Default(m);
        p->Varie.VerTaglio_C8_7_2_8 = true;
        p->Plinti.b[5] = 9;
        const auto dati = Scrivi(m, 104, *p);
        EXPECT_EQ(p->Plinti.b[5], 20); // back to the plinth defaults
        auto l = Leggi(m, dati);
        EXPECT_FALSE(l->Varie.VerTaglio_C8_7_2_8);
        EXPECT_EQ(l->Varie.ValutazioneAzioneSismicaTamponamenti, 1);
    }
}

TEST(PreferenzeVerifiche, BlocchiMancantiOEccedenti)
{
    const auto m = Modello(6);
    auto p = Default(m);
    for (auto& b : p->Piano)
        b.b[1] = 55;
    p->Slu.TraveCA.CotTetaMax = 2.0f;
    const auto dati = Scrivi(m, 0, *p);

    // N = 40: defaults first, blocks 0..40 from the file.
    auto corto = dati;
    const int32_t n40 = 40;
    std::memcpy(corto.data() + 4, &n40, 4);
    corto.erase(corto.begin() + 8 + 41 * 4932, corto.begin() + 8 + 52 * 4932);
    auto l = Leggi(m, corto);
    EXPECT_EQ(l->Piano[40].b[1], 55);
    EXPECT_EQ(l->Piano[41].b[1], 24);
    EXPECT_FLOAT_EQ(l->Slu.TraveCA.CotTetaMax, 2.0f);
    EXPECT_EQ(l->Versione, 115);

    // N = 52: refused, the defaults stay.
    auto lungo = dati;
    const int32_t n52 = 52;
    std::memcpy(lungo.data() + 4, &n52, 4);
    EXPECT_THROW(Leggi(m, lungo), vantor::EFileDanneggiato);

    // A later version is read with the current layout and keeps its number.
    auto nuovo = dati;
    const int32_t v116 = 116;
    std::memcpy(nuovo.data(), &v116, 4);
    nuovo.push_back(1);
    EXPECT_EQ(Leggi(m, nuovo)->Versione, 116);
}

// The walls' switch of the axial tension is a check input from version 115:
// new preferences consider the tension; a file written before reads as
// "consider" whatever it held (the switch was read by no check, and its old
// default was "neglect"); a file of 115 keeps the user's "neglect".
TEST(PreferenzeVerifiche, TrazionePareteDaVersione115)
{
    const auto m = Modello(6);
    auto p = Default(m);
    EXPECT_TRUE(p->Slu.PareteCA.ConsideraSNtraz);
    p->Slu.PareteCA.ConsideraSNtraz = false;
    for (int32_t v : {114, 100, 11, 5})
        EXPECT_TRUE(Leggi(m, Scrivi(m, v, *p))->Slu.PareteCA.ConsideraSNtraz) << v;
    p = Default(m);
    p->Slu.PareteCA.ConsideraSNtraz = false;
    EXPECT_FALSE(Leggi(m, Scrivi(m, 0, *p))->Slu.PareteCA.ConsideraSNtraz);
    EXPECT_FALSE(Leggi(m, Scrivi(m, 115, *p))->Slu.PareteCA.ConsideraSNtraz);
}

using FilePreferenze = CartellaLavoro;

TEST_F(FilePreferenze, FileDanneggiatiDannoIDefault)
{
    const auto m = Modello(6);
    const auto base = dir_ / "Archivio.mvr";
    auto p = Default(m);
    p->Slu.TraveCA.CotTetaMax = 2.0f;
    ScriviPreferenzeVerifiche(m, 0, true, base, *p);
    const auto nome = std::filesystem::path(base.string() + ".PreferenzeVerifiche");
    EXPECT_EQ(std::filesystem::file_size(nome), 276011u);
    auto l = std::make_unique<TPreferenzeVerifiche>();
    LeggiPreferenzeVerifiche(m, base, true, *l);
    EXPECT_FLOAT_EQ(l->Slu.TraveCA.CotTetaMax, 2.0f);

    const auto def = Default(m);
    for (std::uintmax_t taglio : {std::uintmax_t{3}, std::uintmax_t{5000}, std::uintmax_t{270000}, std::uintmax_t{276010}}) {
        ScriviPreferenzeVerifiche(m, 0, true, base, *p);
        std::filesystem::resize_file(nome, taglio);
        LeggiPreferenzeVerifiche(m, base, true, *l);
        EXPECT_TRUE(Uguali(*l, *def)) << taglio;
    }
    // No file: the defaults; an older project's ".PrefVer" is read instead.
    std::filesystem::remove(nome);
    LeggiPreferenzeVerifiche(m, base, true, *l);
    EXPECT_TRUE(Uguali(*l, *def));
    ScriviPreferenzeVerifiche(m, 0, false, base.string() + ".PrefVer", *p);
    LeggiPreferenzeVerifiche(m, base, true, *l);
    EXPECT_FLOAT_EQ(l->Slu.TraveCA.CotTetaMax, 2.0f);
}

// A reset to the defaults is never silent: the next save would write them
// into the archive.
TEST_F(FilePreferenze, ResetToTheDefaultsIsAnnounced)
{
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    const auto m = Modello(6);
    const auto base = dir_ / "Archivio.mvr";
    const auto nome = std::filesystem::path(base.string() + ".PreferenzeVerifiche");
    auto p = Default(m);
    auto l = std::make_unique<TPreferenzeVerifiche>();
    struct Caso {
        const char* nome;
        std::uintmax_t taglio; // 0: empty; -1: whole
        bool avviso;
    };
    for (const Caso& c : {Caso{"whole", std::uintmax_t(-1), false}, Caso{"empty", 0, true},
                          Caso{"truncated", 5000, true}}) {
        dlg->mostrati.clear();
        ScriviPreferenzeVerifiche(m, 0, true, base, *p);
        if (c.taglio != std::uintmax_t(-1))
            std::filesystem::resize_file(nome, c.taglio);
        LeggiPreferenzeVerifiche(m, base, true, *l);
        ASSERT_EQ(dlg->mostrati.size(), c.avviso ? 1u : 0u) << c.nome;
        if (c.avviso) {
            EXPECT_EQ(dlg->mostrati[0].tipo, vantor::TTipoMessaggio::Avviso);
            EXPECT_TRUE(dlg->HaMostrato("sono state riportate ai valori predefiniti")) << c.nome;
            EXPECT_TRUE(dlg->HaMostrato("verifiche SLU")) << c.nome;
        }
    }
    // A count of storeys that cannot be (the largest 32-bit number) is damage.
    ScriviPreferenzeVerifiche(m, 0, true, base, *p);
    {
        std::fstream f(nome, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        const int32_t enorme = 0x7FFFFFFF;
        f.write(reinterpret_cast<const char*>(&enorme), 4);
    }
    dlg->mostrati.clear();
    LeggiPreferenzeVerifiche(m, base, true, *l);
    EXPECT_TRUE(dlg->HaMostrato("2147483648 piani"));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// An entry of the right size full of random bytes (after a valid version and
// storey count) is damage like an empty or a short one: its switches and
// reals give it away, the defaults come back and the user is told.
TEST_F(FilePreferenze, RandomBytesAreDamage)
{
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    const auto m = Modello(6);
    const auto base = dir_ / "Archivio.mvr";
    const auto nome = std::filesystem::path(base.string() + ".PreferenzeVerifiche");
    auto p = Default(m);
    p->Slu.TraveCA.CotTetaMax = 2.0f;
    const auto def = Default(m);
    auto l = std::make_unique<TPreferenzeVerifiche>();
    std::mt19937 gen(30);
    for (int prova = 0; prova < 5; ++prova) {
        ScriviPreferenzeVerifiche(m, 0, true, base, *p);
        std::string dati;
        {
            std::ifstream f(nome, std::ios::binary);
            dati.assign(std::istreambuf_iterator<char>(f), {});
        }
        for (std::size_t i = 8; i < dati.size(); ++i)
            dati[i] = static_cast<char>(gen() & 0xFF);
        {
            std::ofstream f(nome, std::ios::binary | std::ios::trunc);
            f << dati;
        }
        dlg->mostrati.clear();
        LeggiPreferenzeVerifiche(m, base, true, *l);
        EXPECT_TRUE(Uguali(*l, *def)) << prova;
        ASSERT_EQ(dlg->mostrati.size(), 1u) << prova;
        EXPECT_TRUE(dlg->HaMostrato("valori non validi")) << prova;
    }
    vantor::InstallaDialoghi(std::move(vecchi));

    // One value out of range is enough, in each group; the values written by
    // the program pass.
    EXPECT_EQ(ValoreNonValidoPreferenzeVerifiche(*def), "");
    struct Caso {
        const char* gruppo;
        std::function<void(TPreferenzeVerifiche&)> guasta;
    };
    const Caso casi[] = {
        {"verifiche SLD", [](TPreferenzeVerifiche& q) { q.Sld.EseguiVerifica.v = 2; }},
        {"verifiche SLU", [](TPreferenzeVerifiche& q) { q.Slu.PilasCA.CotTetaMax = std::nanf(""); }},
        {"verifiche SLU", [](TPreferenzeVerifiche& q) { q.Slu.PilCompAccCls.FiT = -1; }},
        {"verifiche SLU", [](TPreferenzeVerifiche& q) { q.Slu.PilCompAccCls.FiT = 11; }},
        {"verifiche SLU", [](TPreferenzeVerifiche& q) { q.Slu.PilCompAccCls.FiT = std::nanf(""); }},
        {"verifiche SLE", [](TPreferenzeVerifiche& q) { q.Sle.TraveCA.Freq.Fessurazione.v = 255; }},
        {"fondazioni e impostazioni varie", [](TPreferenzeVerifiche& q) { q.Varie.CedimLimSLD = INFINITY; }},
        {"opzioni generali", [](TPreferenzeVerifiche& q) { q.Ovrum.Valid_Auto.v = 9; }},
    };
    for (const auto& c : casi) {
        auto q = Default(m);
        c.guasta(*q);
        EXPECT_EQ(ValoreNonValidoPreferenzeVerifiche(*q), c.gruppo);
        EXPECT_THROW(Leggi(m, Scrivi(m, 0, *q)), vantor::EFileDanneggiato) << c.gruppo;
    }
}
