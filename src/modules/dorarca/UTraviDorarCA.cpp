#include "modules/dorarca/UTraviDorarCA.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UPilastriDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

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

} // namespace dorarca
