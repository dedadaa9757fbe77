// The balconies on the plan: every cantilever side of the load on a beam or
// wall gives a polygon, and polygons that join are merged into one outline,
// so that a run of balconies along several beams is drawn as one continuous
// edge; the slab of every balcony whose check is satisfied is filled as the
// floor panels are (the others carry their outcome), and the most
// reinforced one is chosen for the scheme beside the plan.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/vantor/Matematica.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace drawings::carpenterie {

TVetPointS TCarpenteria::PoligonoBalcone(int elemento, int lato) const
{
    const auto& m = InputMovra;
    const int piano = PianoCorrente;
    int f1 = 0, f2 = 0;
    if (elemento < 0) {
        const auto w = m.Muri.getMuro(-elemento, piano);
        // A balcony on a wall that carries a beam belongs to the beam.
        if (m.Travi.getNumTraveFF(w.Filo1, w.Filo2, piano) > 0)
            return {};
        f1 = w.Filo1, f2 = w.Filo2;
    } else {
        const auto t = m.Travi.getTrave(elemento, piano);
        f1 = t.Filo1, f2 = t.Filo2;
    }
    const int nF = m.FiliFissi.numFili();
    if (f1 < 1 || f2 < 1 || f1 > nF || f2 > nF)
        return {};
    return PoligonoLatoCarico(m.Carichi.getNumCaricoFF(f1, f2, piano), lato);
}

TVetPointS TCarpenteria::PoligonoLatoCarico(int nc, int lato) const
{
    const auto& m = InputMovra;
    if (nc < 1 || nc > m.Carichi.numElementi(PianoCorrente))
        return {};
    const auto c = m.Carichi.getCarico(nc, PianoCorrente);
    const int nF = m.FiliFissi.numFili();
    if (c.Filo1 < 1 || c.Filo2 < 1 || c.Filo1 > nF || c.Filo2 > nF)
        return {};
    // Side 2 is the "Dx" one: left of the way from the load's first grid
    // line to its second.
    const bool dx = lato == 2;
    const auto& l = dx ? c.LatoDx : c.LatoSx;
    if (!(l.Sporto1 > 0 || l.Sporto2 > 0))
        return {};
    TVetPointS r;
    for (const auto& v : nubrel::ContornoSbalzoCarico(m.FiliFissi.getFilo(c.Filo1), m.FiliFissi.getFilo(c.Filo2), l, dx))
        r.push_back(TPointS{static_cast<float>(v.X), static_cast<float>(v.Y)});
    return r;
}

TVetPointS TCarpenteria::PoligonoSbalzoCarico(int nc, const TPointS& verso) const
{
    const auto& m = InputMovra;
    if (nc < 1 || nc > m.Carichi.numElementi(PianoCorrente))
        return {};
    const auto c = m.Carichi.getCarico(nc, PianoCorrente);
    const auto a = m.FiliFissi.getFilo(c.Filo1), b = m.FiliFissi.getFilo(c.Filo2);
    const auto n = nubrel::NormaleLatoDx(b.X - a.X, b.Y - a.Y);
    // The span lies on side 2 when `verso` is left of the load line: the
    // cantilever is then side 3, and the other way round.
    const double s = (verso.X - a.X) * n.nx + (verso.Y - a.Y) * n.ny;
    return PoligonoLatoCarico(nc, s > 0 ? 3 : 2);
}

TMatPointS TCarpenteria::ContorniBalconi() const
{
    const auto& m = InputMovra;
    const int nT = m.Travi.numElementi(PianoCorrente), nW = m.Muri.numElementi(PianoCorrente);
    // Done flags of sides 2 and 3, beams by number, walls by minus theirs.
    std::vector<std::array<bool, 4>> fattoT(nT + 1), fattoW(nW + 1);
    auto fatto = [&](int e, int lato) -> bool& {
        return e < 0 ? fattoW[static_cast<std::size_t>(-e)][lato] : fattoT[static_cast<std::size_t>(e)][lato];
    };
    std::vector<int> elementi;
    for (int e = 1; e <= nT; ++e)
        elementi.push_back(e);
    for (int e = 1; e <= nW; ++e)
        elementi.push_back(-e);
    TMatPointS contorni;
    TVetPointS corrente;
    auto unisci = [&](int e, int lato) {
        const TVetPointS cand = PoligonoBalcone(e, lato);
        if (cand.empty())
            return false;
        if (corrente.size() > 1001 || cand.size() > 1001)
            throw vantor::ERangeError("poligono di balcone oltre 1001 vertici");
        vantor::TPointArrayS p1, p2;
        for (std::size_t k = 0; k < corrente.size(); ++k)
            p1[static_cast<long long>(k)] = corrente[k];
        for (std::size_t k = 0; k < cand.size(); ++k)
            p2[static_cast<long long>(k)] = cand[k];
        vantor::TVetPoligonoS ris;
        vantor::TMatInteger op, lati;
        try {
            if (vantor::Ucombinapoligoni::CombinaPoligoni(static_cast<int>(corrente.size()),
                                                          static_cast<int>(cand.size()), p1, p2,
                                                          vantor::Ucombinapoligoni::OpUnione, ris, op, lati) != 0)
                return false;
        } catch (const vantor::EMovra&) {
            return false;
        }
        // Only a union into one ring joins: two polygons that merely touch
        // at a corner stay two outlines.
        if (ris.size() != 1)
            return false;
        corrente.assign(ris[0].P.begin(), ris[0].P.begin() + ris[0].N);
        fatto(e, lato) = true;
        return true;
    };
    for (int e0 : elementi)
        for (int lato0 : {2, 3}) {
            if (fatto(e0, lato0))
                continue;
            corrente = PoligonoBalcone(e0, lato0);
            if (corrente.empty())
                continue;
            fatto(e0, lato0) = true;
            // One joining side at a time, the first in scan order, until a
            // pass joins nothing.
            for (bool unito = true; unito;) {
                unito = false;
                for (int e : elementi) {
                    for (int lato : {2, 3})
                        if (!fatto(e, lato) && unisci(e, lato)) {
                            unito = true;
                            break;
                        }
                    if (unito)
                        break;
                }
            }
            contorni.push_back(corrente);
        }
    return contorni;
}

void TCarpenteria::DisegnaBordiBalconi()
{
    const std::string liv = Livello(checkdata::GDL_liv_bal);
    for (const auto& c : ContorniBalconi())
        ScriviPolilinea({}, static_cast<int>(c.size()), c, 1, liv, 0, 2, 10.0);
}

namespace {

std::vector<checkdata::TBalcone> LeggiBalconi(const std::filesystem::path& base, const nubrel::TInputMovra& m)
{
    if (base.empty())
        return {};
    return checkdata::LeggiRecordVerifiche<checkdata::TBalcone>(base, checkdata::TFamigliaRecord::Balconi, &m);
}

const char* TestoEsitoBalcone(uint8_t esito)
{
    switch (esito) {
    case checkdata::EV_KO:
        return "verifica non soddisfatta";
    case checkdata::EV_OKNOGRAF:
        return "verificato, armature non disegnabili";
    default:
        return "non verificato";
    }
}

} // namespace

int TCarpenteria::RecordBalcone(int carico, int lato) const
{
    // The balcony generator numbers the sides of a load 1 for its "Dx"
    // side (2 here) and 2 for its "Sx" side (3).
    const auto l = static_cast<nubrel::TLatoSbalzo>(lato == 2 ? 1 : 2);
    const auto b = LeggiBalconi(NomeFileTmp, InputMovra);
    for (std::size_t r = 0; r < b.size(); ++r)
        if (b[r].Piano == PianoCorrente && b[r].NumCar == carico && b[r].lato == l)
            return static_cast<int>(r) + 1;
    return 0;
}

bool TCarpenteria::SbalzoSuStrisciaContinua(int carico) const
{
    for (int t = 0; t <= NumTraCon; ++t) {
        const auto& s = TrCont[static_cast<std::size_t>(t)];
        if (s.numAppoggi < 1 || s.numAppoggi > checkdata::TSolaiTraveContinua::MaxAste)
            throw vantor::ERangeError("appoggi della striscia STC" + std::to_string(s.NumSchema));
        // The strips keep each support's load in its element field.
        if ((s.sbalzi[1].Esiste && s.appoggi[1].NumElemento == carico) ||
            (s.sbalzi[2].Esiste && s.appoggi[s.numAppoggi].NumElemento == carico))
            return true;
    }
    return false;
}

void TCarpenteria::DisegnaSoletteBalconi()
{
    NumBalArm = 0;
    if (!VerificheDisponibili())
        return;
    const auto& m = InputMovra;
    const auto balconi = LeggiBalconi(NomeFileTmp, InputMovra);
    if (!NomeFileTmp.empty() && checkdata::NomeFileTmp() != NomeFileTmp)
        checkdata::ImpostaNomeFileTmp(NomeFileTmp);
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    const std::string livSim = Livello(checkdata::GDL_liv_Bal_Sim);
    // The most reinforced balcony (then the smallest check value of its
    // entry) is the one whose scheme the plan shows alone.
    struct {
        float PesoArmatura = 0, ValoreConfronto = std::numeric_limits<float>::max();
    } ChiaveBalconeArmato;

    // One balcony: the side `lato` of the load `carico` on element e.
    auto DisegnaSolettaBalcone = [&](int e, int carico, int lato, double d, const std::string& etichetta) {
        const TVetPointS poligono = PoligonoBalcone(e, lato);
        if (poligono.empty())
            return;
        double xmin = 1e30, ymin = 1e30, xmax = -1e30, ymax = -1e30;
        for (const auto& p : poligono) {
            xmin = std::min<double>(xmin, p.X), xmax = std::max<double>(xmax, p.X);
            ymin = std::min<double>(ymin, p.Y), ymax = std::max<double>(ymax, p.Y);
        }
        const TPointS centro{static_cast<float>((xmin + xmax) / 2), static_cast<float>((ymin + ymax) / 2)};
        const int r = RecordBalcone(carico, lato);
        const checkdata::TBalcone* bal = r > 0 ? &balconi[static_cast<std::size_t>(r - 1)] : nullptr;
        if (!bal || bal->EsitoVerifica != checkdata::EV_OK) {
            // No bars designed: the edge stays, with the outcome.
            ScriviTesto({}, etichetta + ": " + TestoEsitoBalcone(bal ? bal->EsitoVerifica : 0), centro.X, centro.Y,
                        "CC", 10, 0, livSim);
            return;
        }
        const nubrel::TTipoSolaio* tipoSol = bal->NumMaterSolaio >= 1 && bal->NumMaterSolaio <= tipi.size()
                                                 ? &tipi[bal->NumMaterSolaio - 1u]
                                                 : nullptr;
        const nubrel::TSolaio* tipo = tipoSol ? &tipoSol->Solaio : nullptr;
        const uint8_t genere = tipo ? tipo->Tipo : bal->TipoSolaio;
        checkdata::TDatiVerSolaio voce;
        bal->get_Risultati_Stc(voce);
        const auto v = checkdata::TDatiVerBalcone::Leggi(voce);
        if (genere == 0 || genere == 1 || genere == 4 || genere == 9 || genere == 12) {
            const float PesoArmatura = static_cast<float>(v.num_FerriLongSup + v.num_MonconeDx + v.num_MonconeSx) *
                                       static_cast<float>(v.f1);
            float ValoreConfronto = 0;
            std::memcpy(&ValoreConfronto, voce.data() + 736, sizeof ValoreConfronto);
            if (PesoArmatura > ChiaveBalconeArmato.PesoArmatura ||
                (PesoArmatura == ChiaveBalconeArmato.PesoArmatura &&
                 ValoreConfronto < ChiaveBalconeArmato.ValoreConfronto)) {
                ChiaveBalconeArmato.PesoArmatura = PesoArmatura;
                ChiaveBalconeArmato.ValoreConfronto = ValoreConfronto;
                NumBalArm = e;
            }
        }
        const bool simbolo = genere == 3 || CarpentOpz.Opz.Bal_Simbolo;
        if (simbolo)
            DisegnaSimboloDirezione(centro, d, livSim);
        if (!tipo)
            return;
        const TPointS A{bal->PuntoBaseIx, bal->PuntoBaseIy}, B{bal->PuntoBaseFx, bal->PuntoBaseFy};
        if (CarpentOpz.Opz.Bal_Pig && (genere == 1 || genere == 4 || genere == 12))
            DisegnaPignatte(poligono, A, B, d, v.dfp_Sx, v.dfp_Dx, tipoSol->Disegno.LunghezzaPignatta,
                            tipo->Interasse - tipo->LarghezzaTravetto, tipo->LarghezzaTravetto,
                            tipoSol->Disegno.LarghezzaNervTrasversale, v.dfsp_Sx, v.dfsp_Dx, 0);
        else if (CarpentOpz.Opz.Bal_Pig && genere == 0)
            DisegnaFascePignatte(poligono, A, d, v.dfp_Dx, v.dfp_Sx, v.dfsp_Dx, v.dfsp_Sx,
                                 tipoSol->Disegno.LarghezzaNervTrasversale,
                                 tipoSol->Disegno.AllargamentoFasceSemipiene);
        else if (SolaioSenzaPignatte(genere))
            // No axis, no level marker on a balcony.
            DisegnaOrdituraSolaio(tipoSol, genere, poligono, A, B, d, etichetta, {}, false, !simbolo, livSim,
                                  Livello(checkdata::GDL_liv_Pig));
    };

    // The balconies of one element (a beam by its number, a wall by minus
    // its number): side 2 then side 3 of the load on it.
    auto DisegnaBalconiElemento = [&](int e) {
        int f1 = 0, f2 = 0;
        if (e < 0) {
            const auto w = m.Muri.getMuro(-e, PianoCorrente);
            f1 = w.Filo1, f2 = w.Filo2;
        } else {
            const auto t = m.Travi.getTrave(e, PianoCorrente);
            f1 = t.Filo1, f2 = t.Filo2;
        }
        const int nF = m.FiliFissi.numFili();
        if (f1 < 1 || f2 < 1 || f1 > nF || f2 > nF)
            return;
        const int carico = m.Carichi.getNumCaricoFF(f1, f2, PianoCorrente);
        // A cantilever of a continuous strip is that strip's panel.
        if (carico < 1 || SbalzoSuStrisciaContinua(carico))
            return;
        const auto a = m.FiliFissi.getFilo(f1), b = m.FiliFissi.getFilo(f2);
        const double angolo = 360.0 - vantor::Matematica::Rotaz(a.X, a.Y, b.X, b.Y);
        const std::string etichetta = "BalT" + std::to_string(std::abs(e));
        // Joists from the support out to the tip.
        DisegnaSolettaBalcone(e, carico, 2, std::fmod(angolo + 90.0, 360.0), etichetta);
        DisegnaSolettaBalcone(e, carico, 3, std::fmod(angolo - 90.0 + 360.0, 360.0), etichetta);
    };

    for (int e = 1; e <= m.Travi.numElementi(PianoCorrente); ++e)
        DisegnaBalconiElemento(e);
    for (int e = 1; e <= m.Muri.numElementi(PianoCorrente); ++e)
        DisegnaBalconiElemento(-e);
}

} // namespace drawings::carpenterie
