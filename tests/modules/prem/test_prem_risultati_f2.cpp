// Phase-2 results of a TBS span: answers per span, position and check
// section, the stored form of older releases, the check texts (the alpha
// line by design code and writer), the inspector's section group.
#include <gtest/gtest.h>

#include <cstring>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"

using namespace prem;

namespace {

TTBS2_Result_F2 CompletoF2()
{
    TTBS2_Result_F2 r;
    r.V01_Fatta = true, r.V01_SezIn = 2, r.V01_SezFi = 5, r.V01_fsMrPOS = 1.5f, r.V01_fsMrNEG = 2, r.V01_OK = true;
    r.V02_Fatta = true, r.V02_SezIn = 1, r.V02_SezFi = 6, r.V02_VEdIN_Tot = 40, r.V02_VEdFi_Tot = 38;
    r.V02_VEdIN_F2 = 25, r.V02_fsIn = 1.3f, r.V02_fsFi = 1.25f, r.V02_OK = true;
    r.V03_Fatta = true, r.V03_SezIn = 1, r.V03_SezFi = 6, r.V03_alfa = 1, r.V03_NumNelson = 2, r.V03_fs = 1.1f;
    r.V03_OK = true;
    r.V04_Fatta = true, r.V04_SezIn = 3, r.V04_SezFi = 4, r.V04_fs = 0.95f, r.V04_OK = false;
    r.V05_Fatta = true, r.V05_SezIn = 3, r.V05_SezFi = 4, r.V05_fs = 2.2f, r.V05_OK = true;
    r.V06_Fatta = true, r.V06_NRd = 55, r.V06_fsIn = 0.9f, r.V06_fsFi = 1.4f, r.V06_OK = false;
    return r;
}

std::vector<uint8_t> ByteF2(const TTBS2_Result_F2& r)
{
    vantor::TFlussoMemoria m;
    r.StreamScrive(m);
    return m.Dati();
}

TTBS2_Result_F2 LeggiF2(std::vector<uint8_t> b, int32_t versione, TTBS2_Result_F2 base = {})
{
    std::memcpy(b.data(), &versione, 4);
    vantor::TFlussoMemoria m(std::move(b));
    base.StreamLegge(m);
    EXPECT_TRUE(m.Fine()) << versione;
    return base;
}

} // namespace

TEST(RisultatiFase2, RisposteDiCampataESezione)
{
    const TTBS2_Result_F2 vuoto;
    EXPECT_EQ(vuoto.V00_fs_Campata(), 1000.0f);
    EXPECT_EQ(vuoto.V00_Sez_fs_Campata(-1), 1000.0f);
    EXPECT_TRUE(vuoto.V00_OK());
    EXPECT_FALSE(vuoto.get_Fatta(Vf2P_Ver3));
    EXPECT_EQ(vuoto.get_NomeVerifica(Vf2P_VerNone), "");

    const TTBS2_Result_F2 r = CompletoF2();
    EXPECT_FLOAT_EQ(r.V00_fs_Campata(), 0.9f);
    EXPECT_EQ(r.V00_NomeVerifica(), Vf2P_Ver6);
    EXPECT_FALSE(r.V00_OK());
    EXPECT_FLOAT_EQ(r.get_Fs(Vf2P_Ver1), 1.5f);
    EXPECT_FLOAT_EQ(r.get_Fs(Vf2P_Ver2), 1.25f);
    EXPECT_EQ(r.get_NomeVerifica(Vf2P_VerNone), "Verifica 6: Taglio (FINE PASSO DIMEZZATO)");
    // Section 1500 is one of the halved pitch's: check 6 alone.
    EXPECT_TRUE(r.V00_Sez_Fatta(1500));
    EXPECT_FALSE(r.V00_Sez_OK(1500));
    TTBS2_Result_F2 solo6 = r;
    solo6.V06_Fatta = false;
    EXPECT_FALSE(solo6.V00_Sez_Fatta(1500));
    // Section 5: checks 1 and 3 apply (1.5, 1.1), and the end factor of check 6.
    EXPECT_FLOAT_EQ(r.V00_Sez_fs_Campata(5), 1.1f);
    TTBS2_Result_F2 fine = r;
    fine.V06_fsFi = 0.5f;
    EXPECT_FLOAT_EQ(fine.V00_Sez_fs_Campata(5), 0.5f);
    EXPECT_TRUE(r.V00_Sez_OK(5));
    // Section 3: check 4 governs (0.95).
    EXPECT_EQ(r.V00_Sez_NomeVerifica(3), "Verifica 4: Stato limite di esercizio (in campata)");
    EXPECT_FALSE(r.V00_Sez_OK(3));
    EXPECT_EQ(r.V00_Sez_NomeVerifica(1000), "Verifica 6: Taglio (FINE PASSO DIMEZZATO)");

    Ver_Fase2 v;
    v.Camp = {vuoto, r};
    EXPECT_TRUE(v.V_Fatta());
    EXPECT_FLOAT_EQ(v.V_fs(), 0.9f);
    EXPECT_FALSE(v.V_OK());
}

TEST(RisultatiFase2, FormaSalvataPerVersione)
{
    TTBS2_Result_F2 r = CompletoF2();
    const auto b = ByteF2(r);
    EXPECT_TRUE(LeggiF2(b, 18) == r);

    // Release 10: the retired axial force and two retired moments are read,
    // the phases' shears are not (phase 2 = the total).
    auto v10 = b;
    const std::size_t dopoNi = 4 + 1 + 8, dopoMEdPos = dopoNi + 20;
    const float perso[3] = {11, 22, 33};
    v10.insert(v10.begin() + dopoMEdPos, reinterpret_cast<const uint8_t*>(perso + 1),
               reinterpret_cast<const uint8_t*>(perso + 3));
    v10.insert(v10.begin() + dopoNi, reinterpret_cast<const uint8_t*>(perso), reinterpret_cast<const uint8_t*>(perso + 1));
    // V02: flag and two totals, then the four phase shears to remove.
    const std::size_t v01 = 4 + 1 + 3 * 4 + 5 * 4 + 2 * 4 + 3 * 4 + 2 * 4 + 2 * 4 + 1;
    const std::size_t fasi = v01 + 1 + 8 + 12;
    v10.erase(v10.begin() + fasi, v10.begin() + fasi + 16);
    // Checks 6 (v >= 13) cut off the end: flag, 8 singles, NRd, 2 factors, outcome.
    v10.resize(v10.size() - (1 + 32 + 4 + 8 + 1));
    TTBS2_Result_F2 base;
    base.V06_fsIn = 7;
    const auto l = LeggiF2(v10, 10, base);
    EXPECT_EQ(l.V01_Np_PERSO, 11.0f);
    EXPECT_EQ(l.V01_MEdPos_Tot_PERSO, 33.0f);
    EXPECT_EQ(l.V02_VEdIN_F2, 40.0f);
    EXPECT_EQ(l.V02_VEdIN_F1, 0.0f);
    EXPECT_EQ(l.V06_fsIn, 7.0f);
    EXPECT_EQ(l.V03_fs, r.V03_fs);

    // Release 15: no resistance of check 6's element, its factors still read.
    auto v15 = b;
    v15.erase(v15.end() - (4 + 8 + 1), v15.end() - (8 + 1));
    base.V06_NRd = 99;
    const auto l15 = LeggiF2(v15, 15, base);
    EXPECT_EQ(l15.V06_NRd, 99.0f);
    EXPECT_FLOAT_EQ(l15.V06_fsIn, 0.9f);
    EXPECT_THROW(LeggiF2(b, 19), vantor::EVersioneFile);
}

TEST(RisultatiFase2, TestiEInspector)
{
    const TTBS2_Result_F2 r = CompletoF2();
    TPREM_ClassDatiVer d;
    r.GenTxtVer03(vantor::TNormativa::DM2018, TTBS2_DatiGen_TipoRel::Estesa, d, false);
    EXPECT_EQ(d.Dati[0].Valore, "S= 1.100");
    EXPECT_EQ(d.Dati[4].Descr, "\u03b1  (formule 4.3.11a , 4.3.11b - NTC)");
    r.GenTxtVer03(vantor::TNormativa::DM2008, TTBS2_DatiGen_TipoRel::Estesa, d, true);
    EXPECT_EQ(d.Dati[4].Descr, vantor::Rtf_Fs + "a" + vantor::Rtf_Ft + "  (formule 4.3.9a , 4.3.9b - NTC)");
    EXPECT_EQ(d.Dati[9].Descr, "Numero dei pioli Nelson aggiuntivi");
    EXPECT_EQ(d.Dati[9].Valore, "2");
    r.GenTxtVer02(TTBS2_DatiGen_TipoRel::Ridotta, d);
    // Six shears, three axial forces, no factor lines in the reduced report.
    EXPECT_EQ(d.Dati.size(), 1u + 6u + 3u + 1u);
    EXPECT_EQ(d.Dati[8].Descr, "Azione assiale su elemento traliccio derivante da \u2018Vfin\u2019");
    TTBS2_Result_F2 t3 = r;
    t3.V02_Tbs3 = true;
    t3.GenTxtVer02(TTBS2_DatiGen_TipoRel::Estesa, d);
    EXPECT_EQ(d.Dati.size(), 1u + 2u + 8u + 3u + 1u);
    EXPECT_EQ(d.Dati[d.Dati.size() - 2].Descr, "Fattore di sicurezza per taglio in campata");

    struct Ins : IInspectorPrem {
        std::vector<std::pair<int, std::string>> righe;
        Voce* AggiungiVoce(Voce* padre, const std::string& c, const std::string& v, int, int) override
        {
            righe.emplace_back(static_cast<int>(reinterpret_cast<intptr_t>(padre)) - 1, c + "|" + v);
            return reinterpret_cast<Voce*>(static_cast<intptr_t>(righe.size()));
        }
        void Collassa(Voce*) override {}
    } ins;
    r.V00_VisVer(vantor::TNormativa::DM2018, ins, nullptr, 3, " (Sez. 3)", true);
    EXPECT_EQ(ins.righe[0].second, "Fase 2 (Sez. 3)|S= 0.950");
    int gruppi = 0;
    for (const auto& [padre, c] : ins.righe)
        gruppi += padre == 0;
    // Checks 1, 3, 4, 5 apply to section 3 (2 applies at 1 and 6 only, 6 at 1000..2000).
    EXPECT_EQ(gruppi, 4);
}
