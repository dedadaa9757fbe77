// The usable base plate on a concrete support, and the overlap plate and
// non-drillable zone of a bolted purlin on its support. The base plate: the support's outline in
// the plan frame of the supported member (the plinth's shape, the concrete
// column's rectangle, or the strips of the concrete beams and walls at the
// node) and the largest plate centred on the node that fits in it.
#include <cmath>
#include <limits>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"

namespace udf {

namespace {


} // namespace

bool TUdf_Dati::CalcolaAreaUtileBaseCA(bool FlagIncastraPilastro, int32_t NumAstaTrov, int32_t NumNodo,
                                       int32_t TipPli, float& Dx, float& Dy, float& H, int32_t& NumMatCls,
                                       int32_t& NumMatAcc)
{
    bool cerca = true;
    NumMatCls = 0;
    NumMatAcc = 0;
    H = 0;
    const auto& n = Nodo(NumNodo);
    const auto& pil = Selez.Pil;
    const auto& trv = Selez.Trv;
    const auto plinto = [&]() -> const TUdf_Dati_DimenTipoPlinto& { return vantor::At(TipiPlinti, TipPli); };
    float alfa;
    if (FlagIncastraPilastro) {
        if (pil.Num < 1)
            vantor::LanciaRangeError(pil.Num, 1, MaxSelez);
        alfa = Tipo(pil.Elem[pil.Num].Tip).Ang;
        if (TipPli > 0)
            alfa += static_cast<float>(plinto().Ang);
        else if (pil.Num == 2)
            alfa -= Tipo(pil.Elem[1].Tip).Ang;
        else
            alfa += n.Ang;
    } else {
        if (NumAstaTrov < 1 || NumAstaTrov > trv.Num)
            vantor::LanciaRangeError(NumAstaTrov, 1, trv.Num);
        alfa = trv.Elem[NumAstaTrov].Roll + 90;
    }
    Spazio.InizializzaCentro(n.x, n.Y, alfa);

    if (TipPli > 0 && plinto().Tipo != 13) {
        const auto& p = plinto();
        NumMatCls = p.NumMatCls;
        NumMatAcc = p.NumMatAcc;
        Dx = static_cast<float>(p.Bx);
        Dy = static_cast<float>(p.By);
        H = static_cast<float>(p.H);
        switch (p.Tipo) {
        case 1: case 2: case 11: case 12: Spazio.ContornoRettangolo(Dx, Dy); break;
        case 3: case 4: Spazio.ContornoPoligono(3, static_cast<float>(p.R)); break;
        case 5: case 6: Spazio.ContornoPoligono(4, static_cast<float>(p.R)); break;
        case 7: case 8: Spazio.ContornoPoligono(5, static_cast<float>(p.R)); break;
        case 9: case 10: Spazio.ContornoPoligono(6, static_cast<float>(p.R)); break;
        default: break;
        }
    } else if (pil.Num == 2 || (pil.Num == 1 && !FlagIncastraPilastro)) {
        const auto& c = pil.Elem[1];
        const auto& t = Tipo(c.Tip);
        NumMatCls = t.NumMat;
        Dx = t.B;
        Dy = t.H;
        const auto& a = Asta(c.Num);
        H = std::nearbyint(std::abs(Nodo(a.Noi).z - Nodo(a.Nof).z));
        Spazio.ContornoRettangolo(Dx, Dy);
    } else {
        // The weakest concrete of the supporting beams and walls gives the
        // material; the deepest beam the depth.
        float minimo = 320000;
        const auto valore = [&](int32_t m) -> float {
            if (InputMovra == nullptr)
                return 0;
            if (m < 1 || m > 10)
                vantor::LanciaRangeError(m, 1, 10);
            return InputMovra->EditorMateriali.Cls(m).fck;
        };
        for (int i = 1; i <= trv.Num; ++i) {
            const auto& e = trv.Elem[i];
            const auto& t = Tipo(e.Tip);
            if (t.Mater != 0 || t.NumMat <= 0)
                continue;
            if (valore(t.NumMat) < minimo) {
                minimo = valore(t.NumMat);
                NumMatCls = t.NumMat;
            }
            H = std::max(H, t.H);
            const auto& f = Nodo(e.Nfi);
            Spazio.AggiungiTrave(1, t.B, t.H, n.x, n.Y, f.x, f.Y);
        }
        for (int i = 1; i <= Selez.Par.Num && InputMovra != nullptr; ++i) {
            const auto& e = Selez.Par.Elem[i];
            const auto m = InputMovra->Muri.getMuro(e.Num, n.Piano);
            // A masonry wall's material number is none of the concretes'.
            if (m.TipoMateriale == 0 && valore(m.NumMateriale) < minimo) {
                minimo = valore(m.NumMateriale);
                NumMatCls = m.NumMateriale;
            }
            // A concrete wall is as deep as it is high; a masonry one
            // gives the plate no depth of concrete.
            if (m.TipoMateriale == 0)
                H = std::max(H, m.Altezza);
            const auto& f = Nodo(e.Nfi);
            Spazio.AggiungiTrave(1, m.Spessore, H, n.x, n.Y, f.x, f.Y);
        }
        if (Spazio.Strisce.size() == 1)
            Spazio.AggiungiTraveOpposta(1);
        if (trv.Num > 0 || Selez.Par.Num > 0 || !FlagIncastraPilastro)
            Spazio.CostruisciContornoTravi();
    }

    if (H > 0 && cerca) {
        if (FlagIncastraPilastro) {
            const auto& t = Tipo(pil.Elem[pil.Num].Tip);
            if (t.Forma == 'M') {
                Dx = t.Prof.b / 2;
                Dy = t.Prof.H / 2;
            } else {
                Dx = t.B / 2;
                Dy = t.H / 2;
            }
        } else {
            Dx = Dy = 1;
        }
        return Spazio.CalcolaPiastraMassima(Dx, Dy);
    }
    if (H > 0)
        return true;
    // No support: a fully restrained node of the model takes a plate of its own.
    if (VincoliNodo(NumNodo) == IncastroPerfetto) {
        Dx = Dy = 300;
        H = 100;
        NumMatCls = 1;
        return true;
    }
    return false;
}

void TUdf_Dati::Calcola_Fazzoletto_e_ZonaNonForabile(int32_t NumNodo, const TUdf_Dati_SelezElemento_Asta& AstaCor,
                                                     const TUdf_Dati_SelezElemento_Asta& AstaApp, TUdFCE& u) const
{
    const auto& t = Tipo(AstaApp.Tip);
    const auto& p = t.Prof;
    const float B = t.B * 10;
    const float e = static_cast<float>(u.L / 2 / std::cos(u.Alfa * 3.14159265358979323846 / 180.0) + 10);
    u.Fazzoletto.N = 4;
    u.Fazzoletto.P = {{{0, -e}, {0, e}, {B, e}, {B, -e}}};
    const float j = Asta(AstaApp.Num).Noi == NumNodo ? AstaApp.Roll : AstaApp.Roll + 180;
    const bool destra = vantor::Matematica::SeAstaADestra(j, AstaCor.Roll);
    float o = B / 2, s = 0;
    uint8_t n = 4;
    const int c = t.NumSezComp;
    if (c == 0) {
        switch (p.Forma) {
        case 1: case 6: o = destra ? B : 0; s = p.tf / 2 + p.r; break;
        case 7: case 8: case 9: case 10: case 12: case 13: case 18: s = p.b / 2; break;
        case 14: case 15: o = destra ? B : 0; s = p.tf / 2 + std::max(p.d80, p.d84); break;
        case 16: s = p.d84 + p.tw / 2; break;
        case 17: s = p.d80 + p.tw / 2; break;
        case 19: s = p.b / 2 + p.d88; break;
        case 2: case 3: case 4: case 5: case 11: case 20: case 21: case 23: case 24: case 25: s = p.tw / 2 + p.r; break;
        default: o = 0, s = 0, n = 0; break;
        }
    } else {
        const float d = t.Dist / 2;
        switch (c) {
        case 1: case 5: s = d + p.tf + p.r; break;
        case 2: s = d + p.b2 / 2 + p.tw / 2 + p.r; break;
        case 3: s = d + p.tw + p.d80; break;
        case 4: s = d + p.tw; break;
        case 6: s = p.b / 2 + p.d84 + p.d88; break;
        case 7: s = d + p.tf + std::max(p.d80, p.d84); break;
        case 8: s = d + p.b2; break;
        case 9: s = d + p.tf + p.d88; break;
        case 10: s = d + p.b; break;
        case 11: case 12: case 13: s = p.tw / 2 + p.r; break;
        case 14: s = d + p.d80; break;
        default: o = 0, s = 0, n = 0; break;
        }
    }
    u.ZonaNonForabile.N = n;
    u.ZonaNonForabile.P = {{{o - s, -e}, {o - s, e}, {o + s, e}, {o + s, -e}}};
}

} // namespace udf
