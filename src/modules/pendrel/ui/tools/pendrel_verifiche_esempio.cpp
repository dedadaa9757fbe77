// The floor module's check-results window on a sample strip of two 4 m
// spans on three 200 mm supports under 5 kN/m² of service load, calculated
// and checked: a steel deck, or with --predalle a precast-panel floor, or
// with --composto a timber-concrete composite floor of one 5 m span (GL24h
// beams 120 × 240 at 600 mm, a 50 mm slab on 20 mm planking, Ø16
// connectors every 120 mm, 2 kN/m² of service load), or with --secco a dry
// steel deck in one phase (0.8 mm S280 sheet, 55 mm ribs at 150 mm, one
// 2 m span between hinges, G2 1.0 and Q 2.0 kN/m²);
// --punto A S opens on member A (from 1) at check point S (1 to 9);
// --carico Q sets the service load (daN/m²); --ammissibili checks the cast
// strip by allowable stresses (D.M. 09/01/1996): the loads taken at 1 in
// its calculation, the check's output shown as stored; --scarica A checks
// the cast strip with member A (from 1) as if unloaded (its actions and
// displacements zero: its checks meet no demand); --senza-campate shows
// the composite floor with an output holding no span (an empty file);
// --non-numerico A checks the strip with member A's ultimate shear and
// moment at midspan not a number (a solver fault: the composite floor's
// checks that read them fail; a cast floor's check refuses it, its reason
// on the standard error); --moduli K widens the cast strip K times (its
// ribs or modules and its width, the loads per square metre the same).
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Verifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool predalle = false, composto = false, secco = false, ammissibili = false, senzaCampate = false;
    int asta = 1, punto = 1, scarica = 0, nonNumerico = 0, volte = 1;
    float carico = 500;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--predalle")
            predalle = true;
        else if (a == "--composto")
            composto = true;
        else if (a == "--secco")
            secco = true;
        else if (a == "--ammissibili")
            ammissibili = true;
        else if (a == "--senza-campate")
            senzaCampate = true;
        else if (a == "--scarica" && i + 1 < argc)
            scarica = std::atoi(argv[++i]);
        else if (a == "--non-numerico" && i + 1 < argc)
            nonNumerico = std::atoi(argv[++i]);
        else if (a == "--moduli" && i + 1 < argc)
            volte = std::clamp(std::atoi(argv[++i]), 1, 255);
        else if (a == "--punto" && i + 2 < argc) {
            asta = std::atoi(argv[i + 1]);
            punto = std::atoi(argv[i + 2]);
            i += 2;
        } else if (a == "--carico" && i + 1 < argc)
            carico = static_cast<float>(std::atof(argv[++i]));
    }
    pendrel::Tpdl_class m;
    m.Clear();
    pendrel::TGRUFO_Solaio s;
    if (composto) {
        s.TipoSolaioGrufo(12);
        s.NumModuli(1);
        s.AltezzaNervatura(240);
        s.LarghezzaAlleggerimento(120);
        s.SpessoreSoletta(50);
        s.LarghezzaModulo(600);
        s.SpessoreLamiera(20);
        s.InterasseConnLong(120);
        s.DiamConnettori(16);
        s.DatiConnettori2(100);
        s.NumFileConnettori(1);
        s.LarghezzaStriscia(600);
    } else if (secco) {
        s.TipoSolaioGrufo(5);
        s.NumModuli(6);
        s.AltezzaNervatura(55);
        s.LarghezzaAlleggerimento(15);
        s.LarghezzaModulo2(45);
        s.LarghezzaModulo(75);
        s.SpessoreLamiera(0.8f);
        s.AreaLamiera(12.5f);
        s.InerziaLamiera(62);
        s.LarghezzaStriscia(900);
    } else if (predalle) {
        s.TipoSolaioGrufo(3);
        s.NumModuli(2);
        s.SpessoreLamiera(50);
        s.AltezzaNervatura(160);
        s.SpessoreSoletta(50);
        s.LarghezzaModulo(1200);
        s.LarghezzaAlleggerimento(380);
        s.LarghezzaStriscia(2400);
        s.NumTralicci(1);
        s.NumCorrSup(1);
        s.DiamCorrSup(8);
        s.DiamCorrInf(6);
        s.DiamParete(6);
        s.AltezzaTraliccio(120);
        s.AffondamentoTraliccio(20);
        s.NumBarreLastra(4);
        s.DiamBarreLastra(6);
        s.CopriferroBarreLastra(20);
    } else {
        s.TipoSolaioGrufo(2);
        s.NumModuli(6);
        s.AltezzaNervatura(55);
        s.LarghezzaAlleggerimento(15);
        s.LarghezzaModulo2(60);
        s.LarghezzaModulo(60);
        s.SpessoreSoletta(60);
        s.SpessoreLamiera(1);
        s.AreaLamiera(12);
        s.InerziaLamiera(60);
        s.LarghezzaStriscia(900);
    }
    if (!secco && !composto && volte > 1) {
        s.NumModuli(static_cast<uint8_t>(std::min(255, s.NumModuli() * volte)));
        s.LarghezzaStriscia(s.LarghezzaStriscia() * static_cast<float>(volte));
    }
    m.solaio(s);
    if (secco) {
        m.TySolaio(1);
        auto acc = m.MatSteel();
        acc.fyk(280);
        acc.ftk(360);
        m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
        m.SetPt(1, 2000, 0);
        for (int i = 0; i < 2; ++i)
            m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 0);
        auto g = m.DatiGen();
        g.PermPortatiFase1(100);
        g.CaricoEsercizio(200);
        m.DatiGen(g);
        if (ammissibili)
            m.ClearCombinazioni();
    } else if (composto) {
        pendrel::WdT_MatWood w;
        w.TipoLegno(1);
        w.E0mean(11500);
        w.fmk(24);
        w.ft0k(19.2f);
        w.fvk(3.5f);
        w.PesoSpecifico(385);
        w.rhom(488.0295f);
        m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), w);
        m.SetPt(1, 5000, 0);
        m.SetVincE(0, pendrel::Tpdl_VincE::VE_Cerniera, 0);
        m.SetVincE(1, pendrel::Tpdl_VincE::VE_Cerniera, 0);
    } else {
        while (m.NumNodi() < 3)
            m.AddNodo();
        for (int i = 0; i < 3; ++i) {
            m.SetPt(i, 4000.0f * static_cast<float>(i), 0);
            m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 200);
        }
    }
    if (!secco) {
        auto g = m.DatiGen();
        g.CaricoEsercizioFase2(composto ? 200 : carico);
        for (int i : {2, 3})
            g.DiametroAmmesso(i, true);
        if (ammissibili) {
            // Every load unfavourable at 1, favourable at 0, as the
            // allowable-stress combinations take them.
            g.GammaG1(1);
            g.GammaG1Fav(0);
            g.GammaG2(1);
            g.GammaG2Fav(0);
            g.GammaQ(1);
            g.GammaQFav(0);
        }
        m.DatiGen(g);
        if (ammissibili)
            m.ClearCombinazioni();
    }
    const auto dir = std::filesystem::temp_directory_path() / "pendrel_verifiche_esempio";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((dir / "locDC1.calc").string());
    c2.setNomeFileCalcolo((dir / "locDC2.calc").string());
    pendrel::TCalcoloSolaio calc;
    std::string msg;
    if (!calc.EseguiCalcolo(m, &c1, secco ? nullptr : &c2, msg)) {
        std::cerr << msg << calc.Stato() << "\n";
        return 1;
    }
    corlin::TPreparaDatiInviluppo inv1, inv2;
    if (secco) {
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv1, c1, 0, n, {0, 2, 3, 4}, m);
    } else {
        checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
        checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    }
    pendrel::TFpdl_Verifiche w;
    if (ammissibili && !secco) {
        auto in = pendrel::BuildDatiInputVerifiche(m, &inv1, &inv2, true);
        in.DatiGen.VerLarghezzaAppoggi(1);
        in.DatiGen.Normativa(1);
        in.DatiGen.MetodoVerifica(1);
        quarnet::Tpdl_Dati_Output_ProgTCont out{};
        pendrel::VerificaSolaio(in, pendrel::DiametriAmmessi(in.DatiGen), out);
        auto g = m.DatiGen();
        g.Normativa(1);
        g.MetodoVerifica(1);
        m.DatiGen(g);
        w.ImpostaRisultati(m, out, false);
    } else if (scarica > 0 && !secco && !composto) {
        auto in = pendrel::BuildDatiInputVerifiche(m, &inv1, &inv2, true);
        in.DatiGen.VerLarghezzaAppoggi(1);
        if (static_cast<std::size_t>(scarica) <= in.Aste.size()) {
            auto& a = in.Aste[static_cast<std::size_t>(scarica - 1)];
            for (auto* f : {&a.SollSluFaseGetto, &a.SollSlu, &a.SollRara, &a.SollFrequente, &a.SollQuasiPermanente})
                for (auto& p : *f)
                    for (auto& e : p)
                        e = {};
            a.DefFase0 = a.DefRara = a.DefFrequente = a.DefQuasiPerm = {};
        }
        quarnet::Tpdl_Dati_Output_ProgTCont out{};
        pendrel::VerificaSolaio(in, pendrel::DiametriAmmessi(in.DatiGen), out);
        w.ImpostaRisultati(m, out, false);
    } else if (nonNumerico > 0 && !secco) {
        auto in = pendrel::BuildDatiInputVerifiche(m, &inv1, &inv2, true);
        in.DatiGen.VerLarghezzaAppoggi(1);
        if (static_cast<std::size_t>(nonNumerico) <= in.Aste.size())
            for (auto& e : in.Aste[static_cast<std::size_t>(nonNumerico - 1)].SollSlu[4])
                e[1] = e[2] = std::numeric_limits<float>::quiet_NaN();
        quarnet::Tpdl_Dati_Output_ProgTCont out{};
        try {
            pendrel::VerificaSolaio(in, pendrel::DiametriAmmessi(in.DatiGen), out);
        } catch (const std::exception& e) {
            // A cast floor's check refuses such an action: its reason.
            std::cerr << e.what() << '\n';
            return 1;
        }
        w.ImpostaRisultati(m, out, false);
    } else if (senzaCampate && composto) {
        quarnet::Tpdl_Dati_Output_ProgTCont out{};
        pendrel::ScriviRisultatiLegnoCls(out, {}, {});
        w.ImpostaRisultati(m, out, false);
    } else {
        w.Imposta(m, &inv1, secco ? nullptr : &inv2, false);
    }
    w.Seleziona(asta - 1, punto);
    w.show();
    return app.exec();
}
