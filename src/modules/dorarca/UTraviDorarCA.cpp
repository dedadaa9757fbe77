#include "modules/dorarca/UTraviDorarCA.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "modules/dorarca/UArmaturePilastriDorarCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UPilastriDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"

namespace dorarca {

std::vector<std::string> TabellaVerificheTravi(const std::vector<TVerificaTraveDorarCA>& righe)
{
    std::vector<std::string> t{"ID;IMP;VRD1;MRD1_S;MRD1_I;VRD2;MRD21_S;MRD2_I"};
    for (const auto& v : righe) {
        std::string r = FmtInt(v.Id) + ";" + FmtInt(v.Imp);
        for (const double x : {v.VRd1, v.MRd1S, v.MRd1I, v.VRd2, v.MRd2S, v.MRd2I})
            r += ";" + Fmt2(std::abs(x));
        t.push_back(r);
    }
    return t;
}

TVerificaTraveDorarCA VerificaTraveCA(const checkdata::TCampata& c)
{
    TVerificaTraveDorarCA v;
    const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
    const int n = std::clamp<int>(st.NumBlocchi, 1, 3);
    // The vertical shear's resistance (N) of the first and the last zone.
    const auto vrd = [&](int b) {
        return checkdata::TBloccoStaffe::Leggi(st.Sect[static_cast<std::size_t>(b - 1)].data(),
                                               checkdata::TBloccoStaffe::Taglio.VRdXY) /
               1000.0;
    };
    v.VRd1 = vrd(1);
    v.VRd2 = vrd(n);
    // The ends' resisting moments (daN·cm): start with the bottom, then
    // the top in tension; the end likewise.
    const auto m = c.Mat_CA.V();
    const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave;
    v.MRd1I = DaNcmAkNm(m.Get<float>(o));
    v.MRd1S = DaNcmAkNm(m.Get<float>(o + 4));
    v.MRd2I = DaNcmAkNm(m.Get<float>(o + 8));
    v.MRd2S = DaNcmAkNm(m.Get<float>(o + 12));
    return v;
}

void PerOgniCampataSulFilo(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, const TFiliTelai& telai,
                           uint8_t materiale, const std::function<void(const checkdata::TCampata&, int, int)>& f)
{
    const auto nel = [](const std::vector<int32_t>& fili, int x) {
        return std::find(fili.begin(), fili.end(), x) != fili.end();
    };
    auto c = std::make_unique<checkdata::TCampata>();
    checkdata::TCampata::FileApri(false);
    try {
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != materiale || (c->Ni != telai.FiloCom && c->Nf != telai.FiloCom) || c->Aste.Conta() < 1 ||
                c->Aste.Id.size() < 2)
                continue;
            const bool telaio1 = nel(telai.FiliTel1, c->Ni) && nel(telai.FiliTel1, c->Nf);
            const bool telaio2 = nel(telai.FiliTel2, c->Ni) && nel(telai.FiliTel2, c->Nf);
            if (!telaio1 && !telaio2)
                continue;
            nubrel::TAstaMovra a;
            try {
                a = modello.GestioneAste.getAstaGlob(c->Aste.Id[1].Glob);
            } catch (const std::exception&) {
                continue;
            }
            if (!nubrel::AstaOrizzontale(a.TipoAsta))
                continue;
            int livello = 0;
            const int e = a.IndiceSef[0];
            if (e >= 1 && e <= sef.NumAste) {
                const auto& el = sef.Aste[static_cast<std::size_t>(e)];
                livello = std::max({0, sef.Nodi[static_cast<std::size_t>(el.NodoI)].PianoReale,
                                    sef.Nodi[static_cast<std::size_t>(el.NodoJ)].PianoReale});
            }
            f(*c, static_cast<int>(i + 1), livello);
        }
    } catch (...) {
        checkdata::TCampata::FileChiudi();
        throw;
    }
    checkdata::TCampata::FileChiudi();
}

std::vector<std::string> TabellaProgettoTravi(const std::vector<TProgettoTraveDorarCA>& righe)
{
    std::vector<std::string> t{"ID;IMP;TIPO;B;H;BL;HL;HS;LN;LC;MAT_BAR;ASC_S;ASC_I;ASL_S;ASL_I;AST_C;AST_L;FI_L1;FI_L2;"
                               "FI_W;I_WC;I_WL;CF"};
    for (const auto& v : righe) {
        std::string r = FmtInt(v.Id) + ";" + FmtInt(v.Imp) + ";" + FmtInt(v.Piatta ? 1 : 0);
        const auto d = [&r](double x) { r += ";" + Fmt2(x); };
        d(v.B), d(v.H), d(v.B), d(0), d(v.Hs), d(v.Ln), d(v.Lc);
        r += ";" + FmtInt(v.MatBar);
        d(v.AscS), d(v.AscI), d(v.AslS), d(v.AslI), d(v.AstC), d(v.AstL);
        r += ";" + FmtInt(v.FiL1) + ";" + FmtInt(v.FiL2) + ";" + FmtInt(v.FiW);
        d(v.IWC), d(v.IWL), d(v.Cf);
        t.push_back(r);
    }
    return t;
}

double SpessoreSolaioTrave(const nubrel::TInputMovra& modello, const checkdata::TCampata& c)
{
    const auto& tipi = modello.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    double s = 0;
    for (int k = 1; k <= c.Aste.Conta() && static_cast<std::size_t>(k) < c.Aste.Id.size(); ++k) {
        nubrel::TAstaMovra a;
        try {
            a = modello.GestioneAste.getAstaGlob(c.Aste.Id[static_cast<std::size_t>(k)].Glob);
        } catch (const std::exception&) {
            continue;
        }
        const int piano = a.Piano1;
        const int n = modello.Carichi.getNumCaricoFF(a.Filo1, a.Filo2, piano);
        if (n < 1)
            continue;
        const auto car = modello.Carichi.getCarico(n, piano);
        for (const int t : {static_cast<int>(car.TipoSolaio1), static_cast<int>(car.TipoSolaio2)})
            if (t >= 1 && static_cast<std::size_t>(t) <= tipi.size())
                s = std::max<double>(s, tipi[static_cast<std::size_t>(t - 1)].Solaio.Spessore);
    }
    return s;
}

namespace {

template <class F>
void ScriviTabella(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo, const TFiliTelai& telai,
                   uint8_t materiale, const std::string& tabella, const std::filesystem::path& cartella,
                   std::vector<std::string>& log, std::vector<std::string>& omessi, F riga)
{
    std::vector<TVerificaTraveDorarCA> righe;
    std::error_code ec;
    const corlin::TSefInput* sef = calcolo ? calcolo->GetPSefInput() : nullptr;
    if (telai.FiloCom > 0) {
        if (!sef || !std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec)) {
            if (materiale == checkdata::MatCA)
                omessi.push_back(tabella + ": mancano il calcolo lineare o le verifiche delle travi");
        } else {
            PerOgniCampataSulFilo(modello, *sef, telai, materiale,
                                  [&](const checkdata::TCampata& c, int id, int livello) {
                                      TVerificaTraveDorarCA v;
                                      if (!riga(c, id, v))
                                          return;
                                      v.Id = id;
                                      v.Imp = livello;
                                      righe.push_back(v);
                                  });
        }
    }
    std::stable_sort(righe.begin(), righe.end(), [](const TVerificaTraveDorarCA& a, const TVerificaTraveDorarCA& b) {
        return a.Imp != b.Imp ? a.Imp < b.Imp : a.Id < b.Id;
    });
    SalvaTabellaDorarCA(TabellaVerificheTravi(righe), cartella / tabella, log);
}

} // namespace

void ScriviTabellaVerificheTraviCA(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                   const TFiliTelai& telai, const std::filesystem::path& cartella,
                                   std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    ScriviTabella(modello, calcolo, telai, checkdata::MatCA, "F4_CLS_TE_VER", cartella, log, omessi,
                  [&](const checkdata::TCampata& c, int id, TVerificaTraveDorarCA& v) {
                      const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() +
                                                                    checkdata::TCampataTaglioSLU::Staffe);
                      if (st.NumBlocchi < 1) {
                          omessi.push_back("F4_CLS_TE_VER: campata " + std::to_string(id) + " non verificata");
                          return false;
                      }
                      v = VerificaTraveCA(c);
                      return true;
                  });
}

void ScriviTabellaProgettoTraviCA(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                  const TFiliTelai& telai, const std::filesystem::path& cartella,
                                  std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    const std::string tabella = "F4_CLS_TE_DSN";
    std::vector<TProgettoTraveDorarCA> righe;
    const corlin::TSefInput* sef = calcolo ? calcolo->GetPSefInput() : nullptr;
    std::error_code ec;
    const bool esistente = InterventoSuEsistente(modello);
    if (telai.FiloCom > 0 && sef && std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        PerOgniCampataSulFilo(modello, *sef, telai, checkdata::MatCA, [&](const checkdata::TCampata& c, int id,
                                                                          int livello) {
            if (esistente || c.Esistente)
                return;
            const std::string nome = tabella + ": campata " + std::to_string(id);
            const auto st =
                checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
            const bool inizio = c.Ni == telai.FiloCom;
            const auto estremo = checks::FerriFacceEntrataCampata(c, inizio ? 0 : 2);
            const auto mezzo = checks::FerriFacceEntrataCampata(c, 1);
            if (st.NumBlocchi < 1 || !estremo || !mezzo) {
                omessi.push_back(nome + " non verificata");
                return;
            }
            TProgettoTraveDorarCA v;
            v.Id = id, v.Imp = livello;
            if (c.Tipologia >= 1 && c.Tipologia <= modello.EditorTipologie.numTipologie()) {
                const auto& s = modello.EditorTipologie.Tipologia(c.Tipologia);
                v.B = s.D[1], v.H = s.D[2];
            }
            v.Hs = SpessoreSolaioTrave(modello, c);
            v.Piatta = v.H > 0 && v.Hs >= v.H;
            v.Ln = c.Luce;
            // The critical zone of a beam: 1.5 h in high ductility, h
            // otherwise (NTC 2018 7.4.6.1.1).
            v.Lc = modello.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita == 1 ? 1.5 * v.H : v.H;
            v.MatBar = checks::AcciaiSezioneCA(modello, c.Tipologia, c.Piano, false).Barre;
            v.AscS = estremo->AreaSup, v.AscI = estremo->AreaInf;
            v.AslS = mezzo->AreaSup, v.AslI = mezzo->AreaInf;
            const int bE = inizio ? 1 : std::clamp<int>(st.NumBlocchi, 1, 3);
            const int bL = std::min(2, std::clamp<int>(st.NumBlocchi, 1, 3));
            v.AstC = AreaStaffeAlMetro(st.NumBracci, st.Dia, st.Passo(bE));
            v.AstL = AreaStaffeAlMetro(st.NumBracci, st.Dia, st.Passo(bL));
            int fiMin = 0, fiMax = 0;
            for (const int d : {static_cast<int>(estremo->DiamSup), static_cast<int>(estremo->DiamInf)})
                if (d > 0) {
                    fiMin = fiMin == 0 ? d : std::min(fiMin, d);
                    fiMax = std::max(fiMax, d);
                }
            v.FiL1 = fiMin, v.FiL2 = fiMax, v.FiW = st.Dia;
            v.IWC = st.Passo(1) / 10.0;
            v.IWL = st.Passo(bL) / 10.0;
            v.Cf = c.Cop;
            righe.push_back(v);
        });
    std::stable_sort(righe.begin(), righe.end(), [](const TProgettoTraveDorarCA& a, const TProgettoTraveDorarCA& b) {
        return a.Imp != b.Imp ? a.Imp < b.Imp : a.Id < b.Id;
    });
    if (SalvaTabellaDorarCA(TabellaProgettoTravi(righe), cartella / tabella, log))
        omessi.push_back(tabella + ": HS dai soli tipi di solaio dei carichi (piastre non considerate)");
}

std::vector<std::string> TabellaTraviEsistenti(const std::vector<TTraveEsistenteDorarCA>& righe)
{
    std::vector<std::string> t{"ID;IMP;B1;H1;BL;HL;HS;MAT_BAR1;ASL1_S;ASL1_I;AST1;I1_W;CF1;B2;H2;MAT_BAR2;ASL2_S;ASL2_I;"
                               "AST2;I2_W;CF2;MAT_ACC;ASL3_S;ASL3_I;AST3;I3_W;RW;MAT_FRP;AFL_S;AFL_I;AFT_W;AFT_D;LT;IT"};
    for (const auto& v : righe) {
        std::string r = FmtInt(v.Id) + ";" + FmtInt(v.Imp);
        const auto d = [&r](double x) { r += ";" + Fmt2(x); };
        d(v.B1), d(v.H1), d(0), d(0), d(v.Hs);
        r += ";" + FmtInt(v.MatBar1);
        d(v.Asl1S), d(v.Asl1I), d(v.Ast1), d(v.I1W), d(v.Cf1);
        if (v.Rinforzo) {
            d(v.B2), d(v.H2);
            r += ";" + FmtInt(v.MatBar2);
            d(v.Asl2S), d(v.Asl2I), d(v.Ast2), d(v.I2W), d(v.Cf2);
        } else {
            r += ";0.00;0.00;0;0.01;0.01;0.01;2.00;0.50";
        }
        // Steel plates and fibre strips: the filing's values for none.
        r += ";0;0.10;0.10;0.10;5.00;10.00;0;0.10;0.10;0.10;0.10;0.50;0.50";
        t.push_back(r);
    }
    return t;
}

void RinforzoTrave(const vantor2::Consolidamento_Record& r, double B, double H, float cop, TTraveEsistenteDorarCA& v)
{
    // Enlargements (cm) R1..R4 in the kind's order; bars: 1 the corner
    // bars' diameter, 2 the main bars', 3 and 4 the top and bottom counts,
    // 7 the stirrups' spacing (cm), 8 their diameter, 10 the bars' steel.
    const double t1 = r.R[1], t2 = r.R[2], t3 = r.R[3], t4 = r.R[4];
    const double dx = r.B[1], db = r.B[2], s = r.B[7], ds = r.B[8];
    const int nSup = r.B[3], nInf = r.B[4];
    v.Rinforzo = true;
    v.Cf2 = cop;
    v.B2 = B, v.H2 = H;
    const double sup = AreaBarre(nSup, db) + AreaBarre(2, dx), inf = AreaBarre(nInf, db) + AreaBarre(2, dx);
    switch (r.Tipo) {
    case vantor2::ctRinforzoInferioreTrave: v.B2 = B + t1 + t2, v.H2 = H + t3, v.Asl2S = 0.01, v.Asl2I = inf; break;
    case vantor2::ctAllargamentoTrave: v.B2 = B + t1 + t2, v.H2 = H + t3 + t4, v.Asl2S = sup, v.Asl2I = inf; break;
    case vantor2::ctRinforzoTrave: v.B2 = std::max(B, t1), v.H2 = H + t2 + t3, v.Asl2S = sup, v.Asl2I = inf; break;
    case vantor2::ctNervaturaTraveASpessore:
        v.B2 = std::max(B, t1), v.H2 = H + t2, v.Asl2S = 0.01, v.Asl2I = inf;
        break;
    default: return;
    }
    v.MatBar2 = r.B[10];
    v.Ast2 = AreaStaffeAlMetro(2, ds, 10.0 * s);
    v.I2W = s;
}

void ScriviTabellaTraviCAEsistenti(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                   const TFiliTelai& telai, const std::filesystem::path& cartella,
                                   std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    const std::string tabella = "F4_CLS_TE_DSE";
    std::vector<TTraveEsistenteDorarCA> righe;
    const corlin::TSefInput* sef = calcolo ? calcolo->GetPSefInput() : nullptr;
    std::error_code ec;
    const bool esistente = InterventoSuEsistente(modello);
    if (telai.FiloCom > 0 && sef && std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        PerOgniCampataSulFilo(modello, *sef, telai, checkdata::MatCA, [&](const checkdata::TCampata& c, int id,
                                                                          int livello) {
            if (!esistente && !c.Esistente)
                return;
            const bool inizio = c.Ni == telai.FiloCom;
            const auto estremo = checks::FerriFacceEntrataCampata(c, inizio ? 0 : 2);
            if (!estremo) {
                omessi.push_back(tabella + ": campata " + std::to_string(id) + " non verificata");
                return;
            }
            const auto staffe = StaffeElemento(
                modello, c.Aste, c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe, true);
            TTraveEsistenteDorarCA v;
            v.Id = id, v.Imp = livello;
            if (c.Tipologia >= 1 && c.Tipologia <= modello.EditorTipologie.numTipologie()) {
                const auto& s = modello.EditorTipologie.Tipologia(c.Tipologia);
                v.B1 = s.D[1], v.H1 = s.D[2];
            }
            v.Hs = SpessoreSolaioTrave(modello, c);
            // The member's own bars' steel, else the one its check takes.
            int acciaio = 0;
            if (c.Aste.Conta() >= 1 && c.Aste.Id.size() >= 2)
                acciaio = checks::AcciaioFerriAstaCA(modello, c.Aste.Id[1].LocPia, c.Aste.Id[1].LocNum);
            v.MatBar1 = acciaio > 0 ? acciaio : checks::AcciaiSezioneCA(modello, c.Tipologia, c.Piano, false).Barre;
            v.Asl1S = estremo->AreaSup, v.Asl1I = estremo->AreaInf;
            if (staffe.Passi.empty()) {
                omessi.push_back(tabella + ": campata " + std::to_string(id) + ": staffe non date (AST1, I1_W 0.00)");
            } else {
                const std::size_t b = inizio ? 0 : staffe.Passi.size() - 1;
                v.Ast1 = AreaStaffeAlMetro(staffe.Bracci, staffe.Dia, staffe.Passi[b]);
                double somma = 0;
                for (const double p : staffe.Passi)
                    somma += p;
                v.I1W = somma / static_cast<double>(staffe.Passi.size()) / 10.0;
            }
            v.Cf1 = c.Cop;
            const int idAll = c.Mat_CA.V().Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All);
            const auto& cons = modello.EditorConsolidamenti;
            if (idAll >= 1 && idAll <= cons.Conta())
                RinforzoTrave(cons.Tipo(idAll - 1), v.B1, v.H1, c.Cop, v);
            righe.push_back(v);
        });
    std::stable_sort(righe.begin(), righe.end(), [](const TTraveEsistenteDorarCA& a, const TTraveEsistenteDorarCA& b) {
        return a.Imp != b.Imp ? a.Imp < b.Imp : a.Id < b.Id;
    });
    SalvaTabellaDorarCA(TabellaTraviEsistenti(righe), cartella / tabella, log);
}

void ScriviTabellaVerificheTraviAcciaio(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                        const TFiliTelai& telai, const std::filesystem::path& cartella,
                                        std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    ScriviTabella(modello, calcolo, telai, checkdata::MatAcciaio, "F4_ACC_TE_VER", cartella, log, omessi,
                  [&](const checkdata::TCampata& c, int id, TVerificaTraveDorarCA& v) {
                      if (c.Aste.Conta() < 1)
                          return false;
                      try {
                          // A beam bends about its profile's strong axis; the
                          // web carries its shear.
                          const auto r = ResistenzeProfiloAsta(modello, c.Aste.Id[1].Glob);
                          const double m = DaNcmAkNm(r.MomentoRidotto('y', 0));
                          v.MRd1S = v.MRd1I = v.MRd2S = v.MRd2I = m;
                          v.VRd1 = v.VRd2 = DaNAkN(r.VzRd);
                      } catch (const vantor::EMovra& e) {
                          omessi.push_back("F4_ACC_TE_VER: campata " + std::to_string(id) + ": " + e.what());
                          return false;
                      }
                      return true;
                  });
}

void ScriviTabellaVerificheTraviLegno(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                      const TFiliTelai& telai, const std::filesystem::path& cartella,
                                      std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    // The filing takes no timber member's resistances: the engineer is
    // told which spans it lacks.
    ScriviTabella(modello, calcolo, telai, checkdata::MatLegno, "F4_LEG_TE_VER", cartella, log, omessi,
                  [&](const checkdata::TCampata&, int id, TVerificaTraveDorarCA&) {
                      omessi.push_back("F4_LEG_TE_VER: campata " + std::to_string(id) +
                                       ": trave in legno, resistenze non esportate");
                      return false;
                  });
}

} // namespace dorarca
