// Phase-1 results of a TBS span: the span's governing factor and check,
// the answers per position, the stored form of every release, the check
// texts of the reduced and extended report, the report's load table and
// the inspector's group.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"

using namespace prem;
namespace fs = std::filesystem;

namespace {

// Gives the bytes exactly as StreamScrive stores them, so a test can check their size or cut them
// into the form of an older release.
std::vector<uint8_t> Byte(const TTBS2_Result_F1& r)
{
    vantor::TFlussoMemoria m;
    r.StreamScrive(m);
    return m.Dati();
}

// The result is read over `base`, so a field an older release does not hold shows whether the
// reader resets it or leaves the caller's value. The bytes come by value and are moved into the
// stream; the caller's vector stays usable for the next cut.
TTBS2_Result_F1 Leggi(std::vector<uint8_t> b, TTBS2_Result_F1 base = {})
{
    vantor::TFlussoMemoria m(std::move(b));
    base.StreamLegge(m);
    // Every byte must be consumed: a field skipped by the reader would leave a remainder here even
    // if the fields compared later were right.
    EXPECT_TRUE(m.Fine());
    return base;
}

// All seven checks are done and only check 5 fails, at 0.9, which also makes it the lowest factor.
// Check 1 has two different factors (2.5 and 1.75), so a test can tell which one is shown.
TTBS2_Result_F1 Completo()
{
    TTBS2_Result_F1 r;
    r.V01_Fatta = true, r.V01_VcRd = 120.5f, r.V01_fs_In = 2.5f, r.V01_fs_Fi = 1.75f, r.V01_OK = true;
    r.V02_Fatta = true, r.V02_fs = 1.2f, r.V02_OK = true;
    r.V03_Fatta = true, r.V03_Chi = 0.65f, r.V03_fs = 1.1f, r.V03_OK = true;
    r.V04_Fatta = true, r.V04_Ned = 30, r.V04_fs = 3, r.V04_OK = true;
    r.V05_Fatta = true, r.V05_q = 4.5f, r.V05_fs = 0.9f, r.V05_OK = false;
    r.V05_CarCon = {{1000, 2.5f, 0.125f}, {3000, 4, 0.5f}};
    r.V05_ContrFrecciaAtt = true, r.V05_ContrFrecciaRag = 500, r.V05_ContrFrecciaVal = 25, r.V05_delta_FIN = 3;
    r.V06_fatta = true, r.V06_B_Fi = 8, r.V06_fs = 1.5f, r.V06_OK = true;
    r.V07_Fatta = true, r.V07_fs = 4, r.V07_OK = true;
    return r;
}

} // namespace

TEST(RisultatiFase1, RisposteDellaCampata)
{
    // A result with no check done answers factor 1000 and a passed outcome, so the outcome alone
    // does not tell a verified span from an untouched one; V00_Fatta does.
    const TTBS2_Result_F1 vuoto;
    EXPECT_FALSE(vuoto.V00_Fatta());
    EXPECT_EQ(vuoto.V00_fs_Campata(), 1000.0f);
    EXPECT_TRUE(vuoto.V00_OK());
    EXPECT_EQ(vuoto.V00_NomeVerifica(), Vf1P_VerNone);
    for (int p = 0; p <= Vf1P_Ver7SezD; ++p) {
        EXPECT_FALSE(vuoto.get_Fatta(TVerF1Pos(p)));
        EXPECT_EQ(vuoto.get_Fs(TVerF1Pos(p)), 1000.0f);
        EXPECT_TRUE(vuoto.get_Ok(TVerF1Pos(p)));
    }
    EXPECT_EQ(vuoto.get_NomeVerifica(Vf1P_VerNone), "");

    // Checks 2 and 5 at 0.8: the earlier one governs.
    TTBS2_Result_F1 r;
    r.V02_Fatta = true, r.V02_fs = 0.8f, r.V02_OK = false;
    r.V05_Fatta = true, r.V05_fs = 0.8f, r.V05_OK = false;
    EXPECT_EQ(r.V00_NomeVerifica(), Vf1P_Ver2MezInf);
    EXPECT_EQ(r.get_NomeVerifica(Vf1P_VerNone), "Verifica 2: Trazione del corrente inferiore in mezzeria");
    EXPECT_FLOAT_EQ(r.V00_fs_Campata(), 0.8f);
    EXPECT_FALSE(r.V00_OK());
    EXPECT_FLOAT_EQ(r.get_Fs(Vf1P_Ver5Def), 0.8f);

    // Only check 3: the span's position answers as not done, its factor is check 3's.
    TTBS2_Result_F1 t;
    // Vf1P_VerNone stands for the span, yet get_Fatta, get_Fs and get_Ok give it the answers of an
    // undone check even with check 3 done. The span's own factor has to come from V00_fs_Campata.
    t.V03_Fatta = true, t.V03_fs = 1.4f, t.V03_OK = true;
    EXPECT_FALSE(t.get_Fatta(Vf1P_VerNone));
    EXPECT_EQ(t.get_Fs(Vf1P_VerNone), 1000.0f);
    EXPECT_TRUE(t.get_Ok(Vf1P_VerNone));
    EXPECT_FLOAT_EQ(t.V00_fs_Campata(), 1.4f);
    EXPECT_FLOAT_EQ(t.get_Fs(Vf1P_Ver3MezSup), 1.4f);
    EXPECT_EQ(t.get_NomeVerifica(Vf1P_Ver4SezD), "Verifica 4: Stabilità del diagonale finiale d\u2019anima (APPOGGIO)");
    // A nonzero V00_CdE fails the span by itself: check 3, the only one done, still passes at 1.4.
    t.V00_CdE = 1;
    EXPECT_FALSE(t.V00_OK());

    Ver_Fase1 v;
    EXPECT_FALSE(v.V_Fatta());
    EXPECT_TRUE(v.V_OK());
    // Both spans fail here, t through V00_CdE and r through its checks; the line's factor is the
    // lower of 1.4 and 0.8.
    v.Camp = {t, r};
    EXPECT_TRUE(v.V_Fatta());
    EXPECT_FLOAT_EQ(v.V_fs(), 0.8f);
    EXPECT_FALSE(v.V_OK());
}

TEST(RisultatiFase1, FormaSalvataPerVersione)
{
    const TTBS2_Result_F1 r = Completo();
    // With the two loads of Completo the total is 420 bytes. Check 5 takes 83 + 24 = 107 of them,
    // from offset 189 to 296, and the cuts below rely on these offsets.
    const auto b = Byte(r);
    // 4 + checks 1..4 (38, 27, 54, 66) + check 5 (83 and 12 per load) + 6 (58) + 7 (66)
    EXPECT_EQ(b.size(), 396u + 24u);
    EXPECT_TRUE(Leggi(b) == r);

    // Older releases: the camber (from 14), the final deflection (12), check
    // 7 (11) and check 6 (6) cut out of the same data.
    const std::size_t camber = 4 + 38 + 27 + 54 + 66 + 1 + 8 + 4 + 24 + 36, fin = camber + 9 + 16;
    // The release number is the first four bytes. The copy is stamped and the argument left alone,
    // so each cut below can start from the previous one.
    auto versione = [](std::vector<uint8_t> x, int32_t v) {
        std::memcpy(x.data(), &v, 4);
        return x;
    };
    // Values that Completo does not hold, to tell a field kept from `base` from one read or reset.
    TTBS2_Result_F1 base;
    base.V07_fs = 7, base.V06_fs = 6, base.V05_ContrFrecciaVal = 99;
    auto v13 = b;
    // The camber is nine bytes, a flag and two floats, at offsets 262 to 271. Without them the
    // reader must clear the 99 of `base`, not keep it.
    v13.erase(v13.begin() + camber, v13.begin() + camber + 9);
    const auto l13 = Leggi(versione(v13, 13), base);
    EXPECT_FALSE(l13.V05_ContrFrecciaAtt);
    EXPECT_EQ(l13.V05_ContrFrecciaVal, 0.0f);
    EXPECT_EQ(l13.V05_delta_FIN, 3.0f);
    EXPECT_EQ(l13.V07_fs, r.V07_fs);
    EXPECT_EQ(l13.V07_OK, r.V07_OK);
    auto v10 = v13;
    // Check 7 is the last 66 bytes. The deflection then sits at 287 - 9 = 278, since v13 has
    // already lost the camber before it.
    v10.erase(v10.end() - 66, v10.end());
    v10.erase(v10.begin() + fin - 9, v10.begin() + fin - 9 + 4);
    const auto l10 = Leggi(versione(v10, 10), base);
    EXPECT_EQ(l10.V07_fs, 7.0f);
    EXPECT_EQ(l10.V05_delta_FIN, 0.0f);
    EXPECT_EQ(l10.V06_fs, 1.5f);
    auto v5 = v10;
    // With check 7 gone, the last 58 bytes are check 6. Both checks now keep the factors of
    // `base`, 6 and 7.
    v5.erase(v5.end() - 58, v5.end());
    const auto l5 = Leggi(versione(v5, 5), base);
    EXPECT_EQ(l5.V06_fs, 6.0f);
    EXPECT_EQ(l5.V07_fs, 7.0f);
    EXPECT_EQ(l5.V05_CarCon, r.V05_CarCon);

    EXPECT_THROW(Leggi(versione(b, 19)), vantor::EVersioneFile);
    auto corto = b;
    // 300 bytes end four bytes into check 6, so the data stop in the middle of a check.
    corto.resize(300);
    EXPECT_THROW(Leggi(corto), vantor::EFileDanneggiato);
}

TEST(RisultatiFase1, TestiDelleVerifiche)
{
    const TTBS2_Result_F1 r = Completo();
    TPREM_ClassDatiVer d;
    auto descrizioni = [&] {
        std::vector<std::string> v;
        for (const auto& l : d.Dati)
            v.push_back(l.Descr);
        return v;
    };
    auto ha = [&](const std::string& s) {
        const auto v = descrizioni();
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    // Each GenTxt call replaces the lines already in `d`, so whatever is needed from one report
    // must be taken before the next call.
    r.GenTxtVer05(TTBS2_DatiGen_TipoRel::Estesa, d);
    EXPECT_EQ(d.Dati[0].Descr, "Verifica 5: Deformabilità");
    EXPECT_EQ(d.Dati[0].Valore, "S= 0.900");
    EXPECT_EQ(d.Dati[0].ImgId, 1);
    // Completo has the camber check active with radius 500, so the lines of the given camber
    // appear and those of the minimum one needed do not.
    EXPECT_TRUE(ha("Curvatura raggio di premonta"));
    EXPECT_TRUE(ha("Premonta"));
    EXPECT_FALSE(ha("Minima Monta necessaria"));
    EXPECT_FALSE(ha("Raggio curvatura della Monta necessaria"));
    EXPECT_EQ(d.Dati.back().Descr, "Esito della verifica");
    EXPECT_EQ(d.Dati.back().Valore, "Non verificato");
    // The factor line is marked failed below 1.
    EXPECT_EQ(d.Dati[d.Dati.size() - 2].CodErr, 1);
    const std::size_t estese = d.Dati.size();
    r.GenTxtVer05(TTBS2_DatiGen_TipoRel::Ridotta, d);
    EXPECT_EQ(estese - d.Dati.size(), 5u);
    EXPECT_FALSE(ha("Area equivalente delle reticolari"));

    r.GenTxtVer01(TTBS2_DatiGen_TipoRel::Estesa, d);
    // The heading carries the lower of check 1's two factors, 1.75 against 2.5.
    EXPECT_EQ(d.Dati[0].Valore, "S= 1.750");
    EXPECT_EQ(d.Dati[0].ImgId, 0);
    EXPECT_EQ(d.Dati[4].Valore, "120.50");
    r.GenTxtVer06(TTBS2_DatiGen_TipoRel::Ridotta, d);
    EXPECT_EQ(d.Dati.size(), 17u);
    EXPECT_EQ(d.Dati[1].Valore, "1000");
    EXPECT_EQ(d.Dati[5].Valore, "8");
    EXPECT_EQ(d.Dati.back().Descr, "Esito generale");
    r.GenTxtVer00(d);
    EXPECT_EQ(d.Dati[0].Descr, "Controllo geometrico");
    EXPECT_EQ(d.Dati[1].Descr, "Ok");
}

namespace {

// Records the rows instead of drawing them. A handle is the row's index plus one, disguised as a
// pointer: the first row returns 1, a child passing it back is logged with parent 0, and a null
// parent becomes -1. The handles must never be dereferenced.
struct InspectorF1 : IInspectorPrem {
    std::vector<std::pair<int, std::string>> righe; // parent row, caption
    std::vector<int> collassate;
    Voce* AggiungiVoce(Voce* padre, const std::string& caption, const std::string&, int, int) override
    {
        righe.emplace_back(static_cast<int>(reinterpret_cast<intptr_t>(padre)) - 1, caption);
        return reinterpret_cast<Voce*>(static_cast<intptr_t>(righe.size()));
    }
    void Collassa(Voce* v) override { collassate.push_back(static_cast<int>(reinterpret_cast<intptr_t>(v)) - 1); }
};

} // namespace

TEST(RisultatiFase1, RelazioneEInspector)
{
    const TTBS2_Result_F1 r = Completo();
    const fs::path f = fs::path(MOVRA_TEST_TMP) / "prem_f1" / "fase1.rtf";
    fs::create_directories(f.parent_path());
    ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    r.StampaVer(TTBS2_DatiGen_TipoRel::Estesa, Vf1P_Ver5Def);
    // The document must be closed before the file is read back, or its text may not all be on
    // disk.
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    std::ifstream in(f, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(rtf.find("Sulla trave risultano applicati 2 carichi concentrati"), std::string::npos);
    for (const char* cella : {"Dist. [mm]", "F1", "F2", "3000", "4.00", "0.500"})
        EXPECT_NE(rtf.find(cella), std::string::npos) << cella;
    // Asking for one position prints that check alone.
    EXPECT_EQ(rtf.find("Verifica 1"), std::string::npos);

    InspectorF1 ins;
    r.VisVer(ins, nullptr, Vf1P_VerNone, true);
    ASSERT_FALSE(ins.righe.empty());
    EXPECT_EQ(ins.righe[0], (std::pair<int, std::string>{-1, "Fase 1"}));
    // The geometric control and the seven checks, each a group under the span's.
    int gruppi = 0;
    // Counts only the direct children of row 0; the lines inside each check have other parents.
    for (const auto& [padre, caption] : ins.righe)
        gruppi += padre == 0;
    EXPECT_EQ(gruppi, 8);
    // Eight groups plus the span's own row, which is collapsed last, after its children.
    EXPECT_EQ(ins.collassate.size(), 9u);
    EXPECT_EQ(ins.collassate.back(), 0);
    InspectorF1 uno;
    // For a single position the check's group is itself the first row, with no "Fase 1" row above
    // it.
    r.VisVer(uno, nullptr, Vf1P_Ver4SezD, false);
    EXPECT_EQ(uno.righe[0].second, "Verifica 4: Stabilità dei diagonali d\u2019anima (APPOGGIO)");
    EXPECT_TRUE(uno.collassate.empty());
}
