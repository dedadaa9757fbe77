#include "modules/dorarca/USchemaImpalcatiDorarCA.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "checks/sections/UBaricentri.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace dorarca {

std::vector<TLivelloSchema> LivelliSchemaImpalcati(const corlin::TSefInput& sef, const checks::TBaricentri& bar)
{
    const double inf = std::numeric_limits<double>::max();
    const int nr = std::max(1, sef.NumPianiReali);
    std::vector<TLivelloSchema> l(static_cast<std::size_t>(nr));
    std::vector<bool> conNodi(static_cast<std::size_t>(nr), false);
    for (int r = 0; r < nr; ++r) {
        auto& v = l[static_cast<std::size_t>(r)];
        v.Id = r;
        v.Fondazione = r == 0;
        v.XMin = v.YMin = inf;
        v.XMax = v.YMax = v.ZMax = -inf;
    }
    const int n = std::min<int>(sef.NumNodi, static_cast<int>(sef.Nodi.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto& nd = sef.Nodi[static_cast<std::size_t>(i)];
        if (nd.PianoReale < 0 || nd.PianoReale >= nr)
            continue;
        auto& v = l[static_cast<std::size_t>(nd.PianoReale)];
        conNodi[static_cast<std::size_t>(nd.PianoReale)] = true;
        v.XMin = std::min(v.XMin, nd.X);
        v.XMax = std::max(v.XMax, nd.X);
        v.YMin = std::min(v.YMin, nd.Y);
        v.YMax = std::max(v.YMax, nd.Y);
        v.ZMax = std::max(v.ZMax, nd.Z);
        if (nd.Master != 0)
            v.PianoRigido = true;
    }
    std::vector<TLivelloSchema> out;
    for (int r = 0; r < nr; ++r) {
        if (!conNodi[static_cast<std::size_t>(r)])
            continue;
        auto v = l[static_cast<std::size_t>(r)];
        if (r < static_cast<int>(bar.Piani.size())) {
            const auto& p = bar.Piani[static_cast<std::size_t>(r)];
            v.W = p.PesoW;
            if (p.MasseCalcolate) {
                v.XG = p.CentroMasse.X;
                v.YG = p.CentroMasse.Y;
            }
            if (p.Calcolato) {
                v.Centri = true;
                v.KX = p.KX, v.KY = p.KY, v.KT = p.KT;
                v.XR = p.CentroRigidezze.X;
                v.YR = p.CentroRigidezze.Y;
            }
        }
        out.push_back(v);
    }
    return out;
}

std::pair<double, double> TagliPiano(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef, double z)
{
    const auto condizione = [&](uint8_t tipo) {
        for (int c = 1; c <= sef.NumAzioni(); ++c)
            if (sef.Azioni[static_cast<std::size_t>(c)].Tipo == tipo)
                return c;
        return 0;
    };
    // Axis 1 along X, axis 2 along Y, the normal up: the whole model cut.
    const corlin::TPoint3DS p1{0, 0, static_cast<float>(z)}, p2{100, 0, static_cast<float>(z)},
        p3{0, 100, static_cast<float>(z)};
    corlin::TOpzioniSelezione_SC o;
    o.QuotaLimite = static_cast<float>(z);
    const auto taglio = [&](uint8_t tipo, std::size_t asse) {
        const int c = condizione(tipo);
        return c > 0 ? std::abs(calcolo.getSectCutForce(p1, p2, p3, o, c, 0)[asse]) : 0.0;
    };
    return {taglio(4, 1), taglio(5, 2)};
}

std::vector<std::string> TabellaSchemaImpalcati(const std::vector<TLivelloSchema>& livelli, double eccentricita)
{
    const std::string s = "$3";
    std::vector<std::string> t;
    t.push_back("ID;LX$1;LY$1;Z;PE$1;LTX;LTY;AP$1;AI$1;WI;QX;QY;KX;KY;KT;XG;YG;XR;YR;DEX;DEY;RX/LS" + s + ";RY/LS" + s +
                ";THETA" + s + ";NO" + s + ";PR");
    for (const auto& v : livelli) {
        const bool f = v.Fondazione;
        const double dx = v.XMax - v.XMin, dy = v.YMax - v.YMin;
        std::string r = FmtInt(v.Id) + ";";
        const auto c = [&r](double x) { r += Fmt2(x) + ";"; };
        c(CmAm(dx + 10));
        c(CmAm(dy + 10));
        c(CmAm(v.ZMax));
        c(0); // PE
        c(0); // LTX
        c(0); // LTY
        c(0); // AP
        c(0); // AI
        c(f ? 0 : DaNAkN(v.W));
        c(f ? 0 : DaNAkN(std::abs(v.QX)));
        c(f ? 0 : DaNAkN(std::abs(v.QY)));
        c(f ? 0 : std::abs(v.KX));
        c(f ? 0 : std::abs(v.KY));
        c(f ? 0 : std::abs(v.KT) / 10000);
        // The base carries no floor mass: its centre is the middle of its
        // plan.
        c(CmAm(f ? (v.XMin + v.XMax) / 2 : v.XG));
        c(CmAm(f ? (v.YMin + v.YMax) / 2 : v.YG));
        c(f ? 0 : CmAm(v.XR));
        c(f ? 0 : CmAm(v.YR));
        c(f ? 0 : dx * eccentricita / 100 / 100);
        c(f ? 0 : dy * eccentricita / 100 / 100);
        c(0); // RX/LS
        c(0); // RY/LS
        c(0); // THETA
        c(0); // NO
        r += FmtInt(!f && v.PianoRigido ? 1 : 0);
        t.push_back(r);
    }
    return t;
}

void ScriviTabellaSchemaImpalcati(corlin::TDatiCalcoloSEF* calcolo, double eccentricita,
                                  const std::filesystem::path& cartella, std::vector<std::string>& log,
                                  std::vector<std::string>& omessi)
{
    const corlin::TSefInput* sef = calcolo ? calcolo->GetPSefInput() : nullptr;
    if (!sef) {
        omessi.push_back("F2_SCH_IMP2: manca il calcolo lineare");
        return;
    }
    const auto bar = checks::CalcolaBaricentri(*sef, *calcolo);
    auto livelli = LivelliSchemaImpalcati(*sef, bar);
    // A storey's shear is cut 1 cm above its base, the top of the level
    // below (a lowest level that stands on nothing below it: 2 cm under
    // its top).
    for (std::size_t i = 0; i < livelli.size(); ++i)
        if (!livelli[i].Fondazione)
            std::tie(livelli[i].QX, livelli[i].QY) =
                TagliPiano(*calcolo, *sef, (i > 0 ? livelli[i - 1].ZMax : livelli[i].ZMax - 2) + 1);
    for (const auto& v : livelli)
        if (!v.Fondazione && !v.Centri)
            omessi.push_back("F2_SCH_IMP2: livello " + std::to_string(v.Id) +
                             " senza centro delle rigidezze dal calcolo (KX, KY, KT, XR, YR scritti 0)");
    if (SalvaTabellaDorarCA(TabellaSchemaImpalcati(livelli, eccentricita), cartella / "F2_SCH_IMP2", log))
        omessi.push_back("F2_SCH_IMP2: PE, LTX, LTY, AP, AI (contorni di piano), "
                         "RX/LS, RY/LS, THETA, NO (indicatori di regolarità) scritti 0; righe delle quote di testa dei pali non scritte");
}

} // namespace dorarca
