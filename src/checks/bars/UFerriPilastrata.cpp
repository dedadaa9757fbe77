#include "checks/bars/UFerriPilastrata.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

struct TGruppo {
    int32_t Num = 0;
    uint8_t Diam = 0;
};

// Corner bars, faces across X (both), faces across Y (both): the most any
// of the three sections asks for, with the largest diameter.
std::array<TGruppo, 3> fpGruppi(const TPezzoPilastrata& p)
{
    std::array<TGruppo, 3> g{};
    for (const auto& s : p.Sezioni) {
        const int32_t x = s.NumFerriContInf + s.NumFerriContSup, y = s.NumFerriCD + s.NumFerriEF;
        if (s.NumFerriContInf < 0 || s.NumFerriContSup < 0 || s.NumFerriCD < 0 || s.NumFerriEF < 0 || x > 1000 ||
            y > 1000)
            vantor::LanciaRangeError(std::max(x, y), 0, 1000);
        g[0].Num = std::max<int32_t>(g[0].Num, s.NumFerriA1);
        g[0].Diam = std::max(g[0].Diam, s.DiamA1);
        g[1].Num = std::max(g[1].Num, x);
        g[1].Diam = std::max(g[1].Diam, s.DiamCont);
        g[2].Num = std::max(g[2].Num, y);
        g[2].Diam = std::max(g[2].Diam, s.DiamLaterali);
    }
    return g;
}

} // namespace

void GeneraFerriPilastrata(const std::vector<TPezzoPilastrata>& pezzi, TPilastrataDis& dis)
{
    dis.Ferri.clear();
    dis.FerriPiano.clear();
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        const auto& p = pezzi[i];
        if (p.Mat.fyk <= 0)
            continue;
        const bool sopra = i + 1 < pezzi.size() && pezzi[i + 1].Mat.fyk > 0;
        const bool sotto = i > 0 && pezzi[i - 1].Mat.fyk > 0;
        for (const auto& g : fpGruppi(p)) {
            if (g.Num <= 0)
                continue;
            if (g.Diam == 0)
                throw vantor::EMovra("Un pilastro del piano " + std::to_string(p.Piano) +
                                     " chiede ferri longitudinali senza diametro");
            // Columns are cast upright: good bond (cm from here on).
            const float anc = LunghezzaAncoraggio(g.Diam, p.Mat, true) / 10.0f;
            checkdata::TFerroTravata f;
            f.Num = g.Num;
            f.fi = g.Diam;
            f.TipoFerro = checkdata::TF_DirittoSup;
            f.AncIni = f.AncFin = anc * 10.0f;
            std::vector<checkdata::TPuntoFerro> v;
            // The foot: on the bars of the piece below, else down into the foundation.
            float z0 = p.ZPiede, leg0 = 0;
            if (!sotto) {
                const float dentro = std::max(0.0f, p.HTravePiede - p.Cop);
                z0 = p.ZPiede - dentro;
                leg0 = std::max(0.0f, anc - dentro);
            }
            float z1 = p.ZTesta, leg1 = 0;
            if (sopra)
                z1 = p.ZTesta + 1.5f * anc;
            else {
                // Up through the head beam to below its cover.
                z1 = p.ZTesta - p.Cop;
                leg1 = std::max(0.0f, anc - std::max(0.0f, p.HTraveTesta - p.Cop));
            }
            if (leg0 > 0)
                v.push_back({leg0, z0});
            v.push_back({0, z0});
            v.push_back({0, z1});
            if (leg1 > 0)
                v.push_back({leg1, z1});
            f.Nv = static_cast<uint8_t>(v.size());
            for (std::size_t k = 0; k < v.size(); ++k)
                f.Vertici[k + 1] = v[k];
            dis.Ferri.push_back(f);
            dis.FerriPiano.push_back(p.Piano);
        }
    }
}

void GeneraFerriPilastrata(const nubrel::TInputMovra& modello, const std::array<uint8_t, 212>& record,
                           TPilastrataDis& dis)
{
    int32_t num = 0;
    std::memcpy(&num, &record[8], 4);
    if (num < 1 || num > MaxColonnePilastrata)
        throw vantor::EMovra("File delle pilastrate danneggiato: " + std::to_string(num) + " colonne in una pilastrata");
    const int64_t nColonne = checkdata::TColonna::FileSize();
    const auto& pref = checkdata::PreferenzeVerifiche();
    auto c = std::make_unique<checkdata::TColonna>();
    std::vector<TPezzoPilastrata> pezzi;
    for (int i = 1; i <= num; ++i) {
        int32_t k = 0;
        std::memcpy(&k, &record[12 + 4 * static_cast<std::size_t>(i - 1)], 4);
        if (k < 1 || k > nColonne)
            throw vantor::EMovra("File delle pilastrate danneggiato: colonna " + std::to_string(k) + " inesistente");
        c->FileRead(k - 1);
        TPezzoPilastrata p;
        p.ZPiede = c->Pp.Z;
        p.ZTesta = c->Pt.Z;
        if (c->Piano < 0 || c->Piano >= static_cast<int32_t>(std::size(pref.Piano)))
            vantor::LanciaRangeError(c->Piano, 0, static_cast<long long>(std::size(pref.Piano)) - 1);
        p.Piano = static_cast<uint8_t>(c->Piano);
        p.Cop = c->Cop;
        p.HTravePiede = c->HMaxTraCaPiede;
        p.HTraveTesta = c->HMaxTraCaTesta;
        if (c->Mater == checkdata::MatCA) {
            const auto& sez = modello.EditorTipologie.Tipologia(c->Tipologia);
            const int acciaio = pref.Piano[p.Piano].b[prefs::piano::Pil_CA_Lon_Mat];
            if (acciaio >= 1 && acciaio <= vantor2::NumMaterialiPerTipo && sez.NumMateriale >= 1 &&
                sez.NumMateriale <= vantor2::NumMaterialiPerTipo) {
                const auto& ac = modello.EditorMateriali.AcciaioArm(acciaio);
                const auto& cls = modello.EditorMateriali.Cls(sez.NumMateriale);
                p.Mat = {ac.fyk, ac.GammaS, cls.fctk005, cls.GammaMc};
            }
            const auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t s = 0; s < 3; ++s)
                p.Sezioni[s] = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
        }
        pezzi.push_back(p);
    }
    // From the foot up, whatever order the record lists them in.
    std::stable_sort(pezzi.begin(), pezzi.end(),
                     [](const TPezzoPilastrata& a, const TPezzoPilastrata& b) { return a.ZPiede < b.ZPiede; });
    GeneraFerriPilastrata(pezzi, dis);
}

} // namespace checks
