// The tools on the joint model's geometry: a node added on a member, the
// vertical shifts of the beams with the bracing ends that follow them, the
// nodes that join bracing only, and the test that a beam may be lowered.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Matematica3d.h"

namespace udf {

namespace {

constexpr double kGradi = 3.14159265358979323846 / 180.0;

std::string DueDecimali(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// A decimal number written with a point, nothing else.
bool Numero(const std::string& t, double& v)
{
    const char* fine = t.data() + t.size();
    const auto r = std::from_chars(t.data(), fine, v);
    return r.ec == std::errc() && r.ptr == fine && std::isfinite(v);
}

// The offset of a member's end at a node.
float& EstremoZ(TUdf_Dati_Asta& a, int32_t nodo) { return a.Noi == nodo ? a.NiPosZ : a.NfPosZ; }
// The offset of its other end.
float EstremoLontanoZ(const TUdf_Dati_Asta& a, int32_t nodo) { return a.Noi == nodo ? a.NfPosZ : a.NiPosZ; }

} // namespace

void TUdf_Dati::Aggiungi_Nodo(int32_t NumAsta)
{
    const auto& a = Asta(NumAsta);
    const auto& p = Nodo(a.Noi);
    const auto& q = Nodo(a.Nof);
    const double l = vantor::Matematica3d::Distanza3D({p.x, p.Y, p.z}, {q.x, q.Y, q.z});
    const auto t = vantor::dialoghi().InputBox("Aggiungi nodo",
                                               "Distanza dal nodo " + std::to_string(p.Num_NodoGlo) + " [cm]",
                                               DueDecimali(l / 3));
    if (!t)
        return;
    double d = 0;
    if (!Numero(*t, d) || d <= 0 || d >= l) {
        vantor::dialoghi().Messaggio("Distanza errata");
        return;
    }
    SpezzaAsta(NumAsta, static_cast<float>(d));
    FlagModifiche = true;
}

void TUdf_Dati::Sposta_Nodo(int32_t NumNodo, bool CalcolaCompletoRipristino)
{
    const auto& n = Nodo(NumNodo);
    const auto& s = Asta(n.AstaAppartenenza);
    const auto& ni = Nodo(s.Noi);
    const auto& nf = Nodo(s.Nof);
    vantor::TPoint3DS p1{ni.x, ni.Y, ni.z}, p2{nf.x, nf.Y, nf.z};
    // A column's line is made upright through its upper node.
    if (!s.ElemTrave) {
        if (p2.Z >= p1.Z)
            p1.X = p2.X, p1.Y = p2.Y;
        else
            p2.X = p1.X, p2.Y = p1.Y;
    }
    const double l = vantor::Matematica3d::Distanza3D(p1, p2);
    const double attuale = vantor::Matematica3d::Distanza3D(p1, {n.x, n.Y, n.z});
    const auto t = vantor::dialoghi().InputBox("Sposta nodo",
                                               "Distanza dal nodo " + std::to_string(ni.Num_NodoGlo) + " [cm]",
                                               DueDecimali(attuale));
    if (!t)
        return;
    double d = 0;
    if (!Numero(*t, d) || d <= 0 || d >= l) {
        vantor::dialoghi().Messaggio("Distanza errata");
        return;
    }
    // The joint is designed again at the new place; where it cannot be,
    // the node stays where it was with its joint, as before the move.
    const bool conUnione = SeNodoConUnione(NumNodo);
    const auto nodi = Nodi;
    const auto aste = Aste;
    const auto unioni = Unioni;
    const auto unioniUdf = UnioniUdf;
    const auto unioniUce = UnioniUce;
    const auto unioniUfl = UnioniUfl;
    const int32_t gruppo = NumGruppoUnione;
    auto& m = Nodo(NumNodo);
    const double f = d / l;
    m.x = static_cast<float>(p1.X + (p2.X - p1.X) * f);
    m.Y = static_cast<float>(p1.Y + (p2.Y - p1.Y) * f);
    m.z = static_cast<float>(p1.Z + (p2.Z - p1.Z) * f);
    if (conUnione) {
        const TEnumUnioni k = Unione(m.VetUnioni[PrimaUnione(NumNodo)].Ind).EnumUnione;
        CancellaUnioneNodo(NumNodo, true);
        CercAsteNodo_ElaboraSollecitazioni(NumNodo, false);
        TCasoUnione c;
        c.NumElem = NumNodo, c.NumElemSorg = 0, c.Direzione = 1, c.TipoUnione = k;
        c.AstaPri1 = 2, c.AstaPri2 = 1;
        c.CalcoloCompletoRipristino = CalcolaCompletoRipristino;
        const int32_t sorgente = NumElemSorg;
        NumElemSorg = 0;
        const bool ok = CalcolaCaso(c);
        NumElemSorg = sorgente;
        if (!ok) {
            Nodi = nodi;
            Aste = aste;
            Unioni = unioni;
            UnioniUdf = unioniUdf;
            UnioniUce = unioniUce;
            UnioniUfl = unioniUfl;
            NumGruppoUnione = gruppo;
            vantor::dialoghi().Messaggio("Nodo " + std::to_string(NumNodo) + ": l'unione \"" + DescrizioneUnione(k) +
                                             "\" non può essere progettata di nuovo nella nuova posizione; il nodo e "
                                             "la sua unione restano come erano",
                                         vantor::TTipoMessaggio::Avviso);
            return;
        }
    }
    FlagModifiche = true;
}

void TUdf_Dati::AllineaTravi()
{
    for (int32_t i = 1; i <= NumAste; ++i) {
        auto& a = Aste[static_cast<std::size_t>(i)];
        if (!a.ElemTrave)
            continue;
        const auto& t = Tipo(a.Tip);
        const bool acciaioLegno = t.Mater == 2 || t.Mater == 3;
        a.SpoZ = t.H / 2;
        if (a.TipoElemMetallico == 3 && acciaioLegno)
            a.SpoZ = 0;
        if (a.TipoElemMetallico == 1 && acciaioLegno) {
            // A purlin rides above its nodes by its own half height and
            // centroid term, and on a lattice girder above the top chord
            // that carries it at either end.
            float m = 0;
            for (int32_t n : {a.Noi, a.Nof}) {
                CercAsteNodo(n, Selez);
                const int32_t k = CercaAstaBrigliaSuperiore(0);
                if (k > 0) {
                    const auto& c = Selez.Ttr.Elem[k];
                    const auto& tc = Tipo(c.Tip);
                    m = std::max(m, tc.H / 2 - static_cast<float>(std::cos(c.RotAsse * kGradi)) * tc.DistCenBarZ);
                }
            }
            a.SpoZ = -(static_cast<float>(std::cos(t.Ang * kGradi)) * t.DistCenBarZ + t.H / 2 + m);
        }
        if (std::abs(t.Ang) > 90)
            a.SpoZ = -a.SpoZ;
    }
    for (int32_t n = 1; n <= NumNodi; ++n)
        AllineaControventiNodo(n);
    Sposta_Nodo_con_solo_controventi();
}

void TUdf_Dati::AllineaControventiNodo(int32_t NumNodo)
{
    CercAsteNodo(NumNodo, Selez);
    if (Selez.Pil.Num < 1 || Selez.Trv.Num < 1 || Selez.Ctv.Num < 1)
        return;
    uint8_t lati[4] = {};
    Identifica_Travi_Su_Pilastro(CalcolaAngoloPilastro(1), lati[0], lati[1], lati[2], lati[3], 1);
    for (uint8_t b : lati) {
        if (b == 0)
            continue;
        const auto& e = Selez.Trv.Elem[b];
        const auto& m = Asta(e.Num);
        const float a = static_cast<float>(std::cos(e.Alzo * kGradi)) * m.SpoZ - m.NiPosZ;
        if (a == 0 || Tipo(m.Tip).Mater != 2)
            continue;
        std::array<uint8_t, 5> slot{};
        IdentificaControventi(b, Selez.Trv, Selez.Ctv, slot);
        for (int s : {1, 2})
            if (slot[static_cast<std::size_t>(s)] > 0)
                EstremoZ(Asta(Selez.Ctv.Elem[slot[static_cast<std::size_t>(s)]].Num), NumNodo) = -a;
    }
}

void TUdf_Dati::SpostaNodoControventi(int32_t NumNodo)
{
    CercAsteNodo(NumNodo, Selez);
    if (Selez.Pil.Num != 0 || Selez.Trv.Num != 0 || Selez.Ctv.Num < 1)
        return;
    Selez.Trv.Elem[1] = Selez.Ctv.Elem[1];
    std::array<uint8_t, 5> slot{};
    IdentificaControventi(1, Selez.Trv, Selez.Ctv, slot);
    float v[5] = {};
    for (int k = 1; k <= 4; ++k)
        if (slot[static_cast<std::size_t>(k)] > 0)
            v[k] = EstremoLontanoZ(Asta(Selez.Ctv.Elem[slot[static_cast<std::size_t>(k)]].Num), NumNodo);
    auto& n = Nodo(NumNodo);
    n.SpoZ = (std::min(v[1], v[4]) + std::min(v[2], v[3])) / 2;
    for (int k = 1; k <= 4; ++k)
        if (slot[static_cast<std::size_t>(k)] > 0)
            EstremoZ(Asta(Selez.Ctv.Elem[slot[static_cast<std::size_t>(k)]].Num), NumNodo) = n.SpoZ;
}

void TUdf_Dati::Sposta_Nodo_con_solo_controventi()
{
    for (int32_t n = 1; n <= NumNodi; ++n)
        SpostaNodoControventi(n);
}

bool TUdf_Dati::PossibileAbbassareAsta(int32_t NumAsta)
{
    const auto& a = Asta(NumAsta);
    int32_t ni = a.Noi, nf = a.Nof;
    if (const int32_t o = CercaAstaOriginale(NumAsta); o > 0)
        ni = Asta(o).Noi, nf = Asta(o).Nof;
    // The ends of the continuous member the beam belongs to.
    if (a.Gruppo > 0)
        for (int32_t i = 1; i <= NumAste; ++i) {
            if (i == NumAsta)
                continue;
            const auto& m = Aste[static_cast<std::size_t>(i)];
            if (m.Gruppo != a.Gruppo)
                continue;
            if (m.Noi == ni || m.Nof == ni)
                ni = m.Noi == ni ? m.Nof : m.Noi;
            else if (m.Noi == nf || m.Nof == nf)
                nf = m.Noi == nf ? m.Nof : m.Noi;
        }
    const auto unito = [&](int32_t n) {
        if (!SeNodoConUnione(n))
            return false;
        vantor::dialoghi().Messaggio("Nodo " + std::to_string(n) + " già unito");
        return true;
    };
    if (unito(ni) || unito(nf))
        return false;
    int32_t f1 = 0, f2 = 0;
    for (int32_t n : {ni, nf}) {
        CercAsteNodo(n, Selez);
        if (Selez.Ctv.Num == 0)
            continue;
        for (int b = 1; b <= Selez.Trv.Num; ++b) {
            if (Selez.Trv.Elem[b].Num != NumAsta)
                continue;
            std::array<uint8_t, 5> slot{};
            IdentificaControventi(static_cast<uint8_t>(b), Selez.Trv, Selez.Ctv, slot);
            if (slot[1] > 0)
                f1 = Selez.Ctv.Elem[slot[1]].Nfi;
            if (slot[2] > 0)
                f2 = Selez.Ctv.Elem[slot[2]].Nfi;
            break;
        }
    }
    for (int32_t f : {f1, f2}) {
        if (f == 0)
            continue;
        TUdf_Dati_SelezElementi sel;
        CercAsteNodo(f, sel);
        for (int i = 1; i <= sel.Ctv.Num; ++i)
            if (unito(sel.Ctv.Elem[i].Nfi))
                return false;
    }
    return true;
}

} // namespace udf
