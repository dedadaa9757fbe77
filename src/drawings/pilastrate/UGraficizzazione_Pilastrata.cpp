#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/sections/ULegatureColonna.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "platform/quarnet/Grufo_tipi.h"
#include <memory>
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UGraficizzazioneVar.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings {

using vantor2::FormaIsolatore;
using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

// Named, not anonymous: the unit is compiled in one batch with the others.
namespace pilastrata {

constexpr float kPiPil = std::numbers::pi_v<float>;
const char* const kFiPil = "\xC3\xB8"; // the diameter sign

std::string Liv(checkdata::TGestDatLayer l) { return checkdata::NomeLivelloDisegno(l); }

std::string InteroPil(double v) { return std::to_string(static_cast<long long>(std::lround(v))); }

const checks::TPezzoPilastrata& Pezzo(const checks::TPilastrataDis& d, int i)
{
    return d.Pil.at(static_cast<std::size_t>(i));
}

// A piece whose bars, stirrups and section are drawn.
bool Armato(const checks::TPezzoPilastrata& p) { return p.NumColonna > 0 && p.MatCls && p.Larg > 0; }

float Larghezza(const checks::TPilastrataDis& d, int i)
{
    const float w = Pezzo(d, i).Larg;
    return w > 0 ? w : (d.Bbase > 0 ? d.Bbase : 30.0f);
}

// Pieces of different width are centred on the line's reference width.
float OffsetAllineamentoPilastro(const checks::TPilastrataDis& d, float w) { return (std::max(d.Bbase, w) - w) / 2; }

// One linear dimension whose text is the value rounded.
void QuotaPilastrataDxf(const TControlloDxf& c, const std::string& liv, float x1, float y1, float x2, float y2, float offset,
           float valore)
{
    ScriviQuotaAllineataDxf(c, liv, InteroPil(valore), x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, offset, 8);
}

// The same, its text a steel size (TestoMisuraAcciaio).
void QuotaAcciaioPilastrataDxf(const TControlloDxf& c, const std::string& liv, float x1, float y1, float x2, float y2,
                               float offset, float valore)
{
    ScriviQuotaAllineataDxf(c, liv, TestoMisuraAcciaio(valore), x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, offset,
                            8);
}

struct TDisegnatore {
    TGraficizzazioneEntita& d;
    const nubrel::TInputMovra& m;
    const checks::TPilastrataDis& dis;
    TTabellaColonnePilastrata& tab;
    const TControlloDxf& c() const { return d.DXFInputGr1(); }
    const TContestoDisegno& ctx() { return d.Contesto(); }
    const checkdata::TPreferenzeGraficizzazione& pref() { return *d.Contesto().Pref; }
    float Z0() const { return dis.Pil.empty() ? 0 : dis.Pil.front().ZPiede; }
    void Avanza(float dx)
    {
        const float x = tab.X(tab.ColonnaCorrente);
        tab.ColonnaCorrente += 1;
        tab.ImpostaX(tab.ColonnaCorrente, x + dx);
    }
    void Testo(float x, float y, const std::string& t, const char* all, float h, float rot,
               checkdata::TGestDatLayer l)
    {
        ScriviTestoDxf(ctx(), c(), x, y, t, all, h, rot, Liv(l), false);
    }

    void DisegnaMaterialiPilastrata();
    void DisegnaSezioniPilastrata();
    float DisegnaSezioneComposta(int i, float x, float yc, float F);
    // Returns the width its note takes right of `ox` (0: no tie, no note).
    float DisegnaLegatureSezione(int i, const std::vector<TBarraSezionePilastro>& barre, float ox, float oy,
                                 float F);
    // Returns the lowest point of the tie as drawn (its hooks included).
    float DisegnaLegaturaSezione(float x1, float y1, float x2, float y2, float r, float dst);
    void DisegnaColonnaQuote();
    void DisegnaProspettoPilastrata();
    // Under the drawing, a note for each piece whose clear height keeps a
    // lap inside its foot critical zone.
    void DisegnaNoteZoneCritiche();
    void DisegnaBandeNodi();
    void DisegnaStaffePilastrata();
    void DisegnaFerriPilastrata();
    void DisegnaAssiPiani();
};

void TDisegnatore::DisegnaMaterialiPilastrata()
{
    const float x = tab.X(tab.ColonnaCorrente);
    // 9 cm of text: 1.8 mm of paper at 1:50, the least a print is read by;
    // at a smaller scale as much more as that least asks, its lines and the
    // box's width growing with it (the paging raised the text alone, onto
    // the next line and the sections beside).
    const float h = AltezzaStampataDxf(ctx(), 9, 1.8f), k = h / 9;
    for (int i = 0; i < dis.NumPil(); ++i) {
        const auto& p = Pezzo(dis, i);
        if (p.NumColonna <= 0 || !(p.MatCls || p.Composta))
            continue;
        float y = dis.Base(i) + (p.ZTesta - p.ZPiede) / 2;
        auto riga = [&](const std::string& t) {
            Testo(x, y, t, "LC", h, 0, checkdata::GDL_LIV_SEZIONI);
            y -= 12 * k;
        };
        riga("Cls =" + p.Cls);
        if (p.Composta) {
            // A composite storey: its concrete, the steel of its bars and
            // the profile's steel as its check took them; its bars are not
            // lapped in the line, so no anchorage rule is named.
            if (!p.Acciaio.empty()) riga("Acciaio =" + p.Acciaio);
            if (p.Profilo.fy > 0) {
                char b[64];
                std::snprintf(b, sizeof b, "Profilo: fy=%.0f N/mmq", p.Profilo.fy);
                riga(b);
            } else
                riga("Profilo: acciaio non dato");
            continue;
        }
        if (p.AcciaioStaffe.empty() || p.AcciaioStaffe == p.Acciaio)
            riga("Acciaio =" + p.Acciaio);
        else {
            riga("Longit =" + p.Acciaio);
            riga("Staffe =" + p.AcciaioStaffe);
        }
        // Which rule gave the anchorages and laps drawn.
        if (p.Esistente)
            riga("Esistente: nessun ancoraggio aggiunto");
        else {
            riga(std::string("Ancoraggi = max(40") + kFiPil + "; lbd NTC 2018 4.1.2.1.1.4)");
            riga("Sovrapp. = max(" + std::to_string(checks::OpzioniFerriPilastrataPreferenze().DiametriSovrapposizione) +
                 kFiPil + "; l0 EN 1992-1-1 8.7.3)");
        }
    }
    // Room for the longest line of the box (height 9, some 42 characters).
    Avanza(340 * k);
}

void TDisegnatore::DisegnaSezioniPilastrata()
{
    const float F = pref().FattIngrSezPil > 0 ? pref().FattIngrSezPil : 1.0f;
    const float x = tab.X(tab.ColonnaCorrente);
    float maxW = 0;
    const std::string ls = Liv(checkdata::GDL_LIV_SEZIONI);
    for (int i = 0; i < dis.NumPil(); ++i) {
        const auto& p = Pezzo(dis, i);
        if (p.Composta && p.Larg > 0) {
            maxW = std::max(maxW, DisegnaSezioneComposta(i, x, dis.Base(i) + (p.ZTesta - p.ZPiede) / 2, F));
            continue;
        }
        if (!Armato(p))
            continue;
        const float base = dis.Base(i), alte = p.ZTesta - p.ZPiede;
        auto uguali = [](const checks::TArmInSezTrasv& a, const checks::TArmInSezTrasv& b) {
            return std::memcmp(&a, &b, sizeof a) == 0;
        };
        std::vector<std::pair<int, float>> sezioni;
        if (uguali(p.Sezioni[0], p.Sezioni[2]))
            sezioni.push_back({0, base + alte / 2});
        else {
            sezioni.push_back({2, base + alte / 4});
            sezioni.push_back({0, base + 3 * alte / 4});
        }
        const float b = p.Larg * F, h = (p.Prof > 0 ? p.Prof : p.Larg) * F;
        for (const auto& [k, yc] : sezioni) {
            const float ox = x, oy = yc - h / 2;
            const bool cerchio = FormaTipologia(p.Forma) == TFormaTipologia::Circolare;
            if (cerchio)
                ScriviCerchioDxf(c(), ox + b / 2, oy + h / 2, b / 2, 0, ls);
            else {
                if (p.Contorno.empty()) {
                    const TPointS r[4] = {{ox, oy}, {ox + b, oy}, {ox + b, oy + h}, {ox, oy + h}};
                    ScriviPoliDxf(c(), r, 4, 1, 0, ls, 0, 100);
                } else {
                    // A tee, double tee, angle or cross: its own outline.
                    std::vector<TPointS> r;
                    for (const auto& q : p.Contorno)
                        r.push_back({ox + q.X * F, oy + q.Y * F});
                    ScriviPoliDxf(c(), r, static_cast<int>(r.size()), 1, 0, ls, 0, 100);
                }
                QuotaPilastrataDxf(c(), ls, ox, oy, ox + b, oy, -15, p.Larg);
                QuotaPilastrataDxf(c(), ls, ox, oy, ox, oy + h, 15, p.Prof > 0 ? p.Prof : p.Larg);
            }
            const auto barre = LeggiArmaturaSezionePilastro(dis, i, k);
            for (const auto& s : barre) {
                const float bx = ox + s.x * F, by = oy + s.y * F, r = s.Diametro / 20.0f * F;
                ScriviCerchioDxf(c(), bx, by, r, 0, ls);
                if (s.Moncone) {
                    ScriviLineaDxf(c(), bx - 2 * r, by, bx + 2 * r, by, ls);
                    ScriviLineaDxf(c(), bx, by - 2 * r, bx, by + 2 * r, ls);
                }
            }
            const float nota = cerchio ? 0.0f : DisegnaLegatureSezione(i, barre, ox, oy, F);
            float Z = b;
            const float dst = p.Staffe.Dia;
            if (p.Staffe.NumBlocchi > 0 && dst > 0 && cerchio) {
                // The ring on its centre line, its outer face at the cover,
                // then beside with the length the schedule lists.
                const float ra = (b / F / 2 - p.Cop - dst / 20.0f) * F;
                ScriviCerchioDxf(c(), ox + b / 2, oy + h / 2, ra, 0, Liv(checkdata::GDL_LIV_STAFFE));
                const float q = b + 30;
                ScriviCerchioDxf(c(), ox + q + b / 2, oy + h / 2, ra, 0, Liv(checkdata::GDL_LIV_STAFFE));
                Testo(ox + q + b / 2, oy + h / 2 - ra - 3, "Lt=" + InteroPil(LunghezzaStaffaPilastro(dis, i)), "CU", 7,
                      0, checkdata::GDL_LIV_SEZIONI);
                Z = q + b;
            }
            if (p.Staffe.NumBlocchi > 0 && dst > 0 && !cerchio) {
                // A tee, double tee, angle or cross has no perimeter hoop
                // (one round the box would run outside the concrete): the
                // closed tie of each arm is drawn with the inner hoops.
                const bool bracci = !p.Contorno.empty();
                const float a = (p.Cop + dst / 20.0f) * F;
                const TPointS st[4] = {{ox + a, oy + a}, {ox + b - a, oy + a}, {ox + b - a, oy + h - a},
                                       {ox + a, oy + h - a}};
                if (!bracci)
                    ScriviPoliDxf(c(), st, 4, 1, 0, Liv(checkdata::GDL_LIV_STAFFE), 0, 100);
                // The inner hoops and cross-ties of the further legs, round
                // the bars they hold (the hoop's axis half a bar and half a
                // stirrup outside the bars' axes, as the perimeter's).
                uint8_t dBarra = 0;
                for (const auto& s : barre)
                    dBarra = std::max(dBarra, s.Diametro);
                const float e = (dBarra + dst) / 20.0f;
                const auto interne = StaffeInternePilastro(dis, i);
                for (const auto& t : interne) {
                    if (t.Legatura) {
                        DisegnaLegaturaSezione(ox + t.Vertici[0].X * F, oy + t.Vertici[0].Y * F,
                                               ox + t.Vertici[1].X * F, oy + t.Vertici[1].Y * F,
                                               dBarra / 20.0f * F, dst);
                        continue;
                    }
                    const TPointS q[4] = {{ox + (t.Vertici[0].X - e) * F, oy + (t.Vertici[0].Y - e) * F},
                                          {ox + (t.Vertici[1].X + e) * F, oy + (t.Vertici[1].Y - e) * F},
                                          {ox + (t.Vertici[2].X + e) * F, oy + (t.Vertici[2].Y + e) * F},
                                          {ox + (t.Vertici[3].X - e) * F, oy + (t.Vertici[3].Y + e) * F}};
                    ScriviPoliDxf(c(), q, 4, 1, 0, Liv(checkdata::GDL_LIV_STAFFE), 0, 100);
                }
                if (!bracci) {
                    // The stirrup's shape again to the right, with its length.
                    const float q = b + 30;
                    TPointS fs[4];
                    for (int j = 0; j < 4; ++j)
                        fs[j] = {st[j].X + q, st[j].Y};
                    ScriviPoliDxf(c(), fs, 4, 1, 0, Liv(checkdata::GDL_LIV_STAFFE), 0, 100);
                    Testo(ox + q + b / 2, oy + a - 3, "Lt=" + InteroPil(LunghezzaStaffaPilastro(dis, i)), "CU", 7, 0,
                          checkdata::GDL_LIV_SEZIONI);
                    Z = q + b;
                } else {
                    // Each arm's tie laid out beside, one after the other at
                    // its own height, with the length the schedule lists;
                    // the same tie of two arms (a double tee's flanges) once.
                    const auto lunghezze = LunghezzeStaffeBracciPilastro(dis, i);
                    std::vector<std::array<float, 3>> disposte; // width, height, length
                    std::size_t k = 0;
                    for (const auto& t : interne) {
                        if (t.Legatura)
                            continue;
                        const float x0 = (t.Vertici[0].X - e) * F, x1 = (t.Vertici[1].X + e) * F;
                        const float y0 = oy + (t.Vertici[0].Y - e) * F, y1 = oy + (t.Vertici[2].Y + e) * F;
                        const float lt = k < lunghezze.size() ? static_cast<float>(lunghezze[k]) : 0.0f;
                        ++k;
                        if (std::any_of(disposte.begin(), disposte.end(), [&](const std::array<float, 3>& d) {
                                return std::fabs(d[0] - (x1 - x0)) < 0.01f && std::fabs(d[1] - (y1 - y0)) < 0.01f &&
                                       d[2] == lt;
                            }))
                            continue;
                        disposte.push_back({x1 - x0, y1 - y0, lt});
                        const float sx = ox + Z + 30 - x0;
                        const TPointS fs[4] = {{sx + x0, y0}, {sx + x1, y0}, {sx + x1, y1}, {sx + x0, y1}};
                        ScriviPoliDxf(c(), fs, 4, 1, 0, Liv(checkdata::GDL_LIV_STAFFE), 0, 100);
                        if (lt > 0)
                            Testo(sx + (x0 + x1) / 2, y0 - 3, "Lt=" + InteroPil(lt), "CU", 7, 0,
                                  checkdata::GDL_LIV_SEZIONI);
                        Z += 30 + (x1 - x0);
                    }
                }
                // Each cross-tie of the record laid out beside, with the
                // length the schedule lists.
                for (const auto& l : LegatureRecordPilastro(dis, i)) {
                    const float x0 = ox + Z + 30, y0 = oy + h / 2, g = l.Gamba * F;
                    // Its length under the hook that bends down (3 under
                    // the leg, the hook ran into the text's first letters).
                    const float basso = DisegnaLegaturaSezione(x0, y0, x0 + g, y0, dBarra / 20.0f * F, dst);
                    Testo(x0 + g / 2, basso - 3, "Lt=" + std::to_string(l.Lunghezza), "CU", 7, 0,
                          checkdata::GDL_LIV_SEZIONI);
                    Z += 30 + g;
                }
            }
            maxW = std::max({maxW, Z, nota});
        }
    }
    Avanza(maxW + 50);
}

// A composite piece: one section at mid-height (the same all along): the
// concrete outline and its sizes (a round one, D2 0, its circle and
// diameter), the steel profile about the centre with its depth and flange
// width, the check's bars, the profile's sizes under it; the hoop of its
// head node on its centre line, in the section and beside with the length
// the schedule lists, where the node's check asks for it. Returns the
// width taken.
float TDisegnatore::DisegnaSezioneComposta(int i, float x, float yc, float F)
{
    const auto& p = Pezzo(dis, i);
    const std::string ls = Liv(checkdata::GDL_LIV_SEZIONI), lst = Liv(checkdata::GDL_LIV_STAFFE);
    const bool tonda = !(p.Prof > 0);
    const float b = p.Larg * F, h = (tonda ? p.Larg : p.Prof) * F;
    const float ox = x, oy = yc - h / 2, cx = ox + b / 2, cy = oy + h / 2;
    // A tube's outer sizes are the steel's (a CHS 219.1 read "22").
    const auto quota = p.Profilo.Tubo > 0 ? QuotaAcciaioPilastrataDxf : QuotaPilastrataDxf;
    if (tonda) {
        // Before, drawn as a square of its diameter.
        ScriviCerchioDxf(c(), cx, cy, b / 2, 0, ls);
        quota(c(), ls, ox, oy, ox + b, oy, -15, p.Larg);
    } else {
        const TPointS r[4] = {{ox, oy}, {ox + b, oy}, {ox + b, oy + h}, {ox, oy + h}};
        ScriviPoliDxf(c(), r, 4, 1, 0, ls, 0, 100);
        quota(c(), ls, ox, oy, ox + b, oy, -15, p.Larg);
        quota(c(), ls, ox, oy, ox, oy + h, 15, p.Prof);
    }
    float Z = b;
    const auto k = static_cast<std::size_t>(i) + 1;
    if (k < dis.Nodi.size() && checks::RigheNodoColonnaComposta(p, dis.Nodi[k]) > 0) {
        const uint8_t fi = dis.Nodi[k].DiamStaffeNodo;
        const float q = b + 30;
        float basso = 0, lt = 0;
        // Round the type's bars, as the schedule lists it.
        const auto& tipi = m.EditorTipologie;
        const float inset = p.Tipologia >= 1 && p.Tipologia <= tipi.numTipologie()
                                ? checks::AsseStaffaNodoColonnaComposta(tipi.Tipologia(p.Tipologia), p.Cop, fi)
                                : p.Cop + fi / 20.0f;
        if (tonda) {
            const float ra = checks::RaggioStaffaNodoColonnaComposta(p.Larg, inset);
            if (ra > 0) {
                ScriviCerchioDxf(c(), cx, cy, ra * F, 0, lst);
                ScriviCerchioDxf(c(), cx + q, cy, ra * F, 0, lst);
                basso = cy - ra * F;
                lt = static_cast<float>(checkdata::LunghezzaStaffaCircolare(ra, fi));
            }
        } else {
            const auto a = checks::StaffaNodoColonnaComposta(p.Larg, p.Prof, inset);
            TPointS st[4], fs[4];
            for (std::size_t j = 0; j < 4; ++j) {
                st[j] = {cx + a[j].X / 10 * F, cy + a[j].Y / 10 * F};
                fs[j] = {st[j].X + q, st[j].Y};
            }
            if (a[1].X > 0 && a[2].Y > 0) {
                ScriviPoliDxf(c(), st, 4, 1, 0, lst, 0, 100);
                ScriviPoliDxf(c(), fs, 4, 1, 0, lst, 0, 100);
                basso = cy + a[0].Y / 10 * F;
                lt = static_cast<float>(checkdata::LunghezzaStaffaChiusa(a, fi));
            }
        }
        if (lt > 0) {
            // Where it goes: the section stands for the whole piece.
            Testo(cx + q, basso - 3, "Lt=" + InteroPil(lt), "CU", 7, 0, checkdata::GDL_LIV_SEZIONI);
            Testo(cx + q, basso - 15, "nodo di testa", "CU", 7, 0, checkdata::GDL_LIV_SEZIONI);
            Z = std::max(q + b, q + b / 2 + 40);
        }
    }
    const auto& a = p.Profilo;
    if (a.h > 0 && a.b > 0 && a.tw > 0 && a.tf > 0) {
        const float h2 = a.h / 2 * F, b2 = a.b / 2 * F, w2 = a.tw / 2 * F, f = h2 - a.tf * F;
        const TPointS q[12] = {{cx - b2, cy - h2}, {cx + b2, cy - h2}, {cx + b2, cy - f}, {cx + w2, cy - f},
                               {cx + w2, cy + f},  {cx + b2, cy + f},  {cx + b2, cy + h2}, {cx - b2, cy + h2},
                               {cx - b2, cy + f},  {cx - w2, cy + f},  {cx - w2, cy - f},  {cx - b2, cy - f}};
        ScriviPoliDxf(c(), q, 12, 1, 0, ls, 0, 100);
        // Outside the concrete, on the two sides its own sizes leave free:
        // the flange width above it, the depth right of it, each 8 beyond
        // the face (before, inside: the texts ran over the profile, the
        // hoop and the bars).
        QuotaAcciaioPilastrataDxf(c(), ls, cx - b2, cy + h2, cx + b2, cy + h2, h / 2 - h2 + 8, a.b);
        QuotaAcciaioPilastrataDxf(c(), ls, cx + b2, cy + h2, cx + b2, cy - h2, b / 2 - b2 + 8, a.h);
        std::array<char, 120> t{};
        std::snprintf(t.data(), t.size(), "Profilo: h=%.1f b=%.1f tw=%.1f tf=%.1f", a.h, a.b, a.tw, a.tf);
        Testo(ox, oy - 35, t.data(), "LC", 7, 0, checkdata::GDL_LIV_SEZIONI);
    } else if (!(a.Tubo > 0))
        Testo(ox, oy - 35, "Profilo in acciaio non dato", "LC", 7, 0, checkdata::GDL_LIV_SEZIONI);
    // A filled tube: its inner face and its wall.
    if (const float t = a.Tubo; t > 0) {
        if (tonda && p.Larg > 2 * t)
            ScriviCerchioDxf(c(), cx, cy, (p.Larg / 2 - t) * F, 0, ls);
        else if (!tonda && p.Larg > 2 * t && p.Prof > 2 * t) {
            const float u = t * F;
            const TPointS q[4] = {{ox + u, oy + u}, {ox + b - u, oy + u}, {ox + b - u, oy + h - u},
                                  {ox + u, oy + h - u}};
            ScriviPoliDxf(c(), q, 4, 1, 0, ls, 0, 100);
        }
        std::array<char, 60> w{};
        std::snprintf(w.data(), w.size(), "Tubo: sp. %.1f", t);
        Testo(ox, oy - (a.h > 0 ? 47 : 35), w.data(), "LC", 7, 0, checkdata::GDL_LIV_SEZIONI);
    }
    for (const auto& s : a.Barre)
        ScriviCerchioDxf(c(), cx + s[0] * F, cy + s[1] * F, s[2] / 20.0f * F, 0, ls);
    return std::max(Z, 200.0f);
}

// The cross-ties of a section (the held bars of the code's spacing), each
// wrapped round its two bars; a note under the section says where they go.
float TDisegnatore::DisegnaLegatureSezione(int i, const std::vector<TBarraSezionePilastro>& barre, float ox,
                                           float oy, float F)
{
    const auto lt = LegatureSezionePilastro(dis, i, barre, m);
    if (lt.empty())
        return 0;
    const auto& p = Pezzo(dis, i);
    for (const auto& l : lt) {
        const auto& a = barre.at(static_cast<std::size_t>(l.TonIn));
        const auto& b = barre.at(static_cast<std::size_t>(l.TonFi));
        DisegnaLegaturaSezione(ox + a.x * F, oy + a.y * F, ox + b.x * F, oy + b.y * F, a.Diametro / 20.0f * F,
                               p.Staffe.Dia);
    }
    // From the section's left edge rightwards, at the height it prints at,
    // the section's column as wide as it: centred on that edge, half of it
    // ran into the materials box on the left (at 1:100 onto its lines).
    // The joints hold them too where their ties are laid (round the head
    // section's bars, or the foot's, at each row of them).
    const auto righe = RigheStaffePilastro(dis, i);
    const std::string zone = "nelle zone dissipative di estremit\xC3\xA0";
    std::string nota = "Legature solo " + zone;
    if (righe.RigheNodo > 0 && righe.RighePiede > 0)
        nota = "Legature " + zone + " e nei nodi di piede e di testa";
    else if (righe.RigheNodo > 0)
        nota = "Legature " + zone + " e nel nodo di testa";
    else if (righe.RighePiede > 0)
        nota = "Legature " + zone + " e nel nodo di piede";
    const float h = AltezzaStampataDxf(ctx(), 7, 1.8f);
    Testo(ox, oy - 30, nota, "LC", h, 0, checkdata::GDL_LIV_SEZIONI);
    return LarghezzaStimataTestoDxf(ctx(), nota, h);
}

float TDisegnatore::DisegnaLegaturaSezione(float x1, float y1, float x2, float y2, float r, float dst)
{
    vantor::TVetPointS q;
    checkdata::PoligonoTerminaleSegmento(q, x1, y1, x2, y2, r, dst);
    ScriviPoliDxf(c(), q, static_cast<int>(q.size()), 1, 0, Liv(checkdata::GDL_LIV_PIL_LEGATURE), 0, 100);
    float basso = std::min(y1, y2);
    for (const auto& p : q)
        basso = std::min(basso, p.Y);
    return basso;
}

void TDisegnatore::DisegnaColonnaQuote()
{
    const float xl = tab.X(tab.ColonnaCorrente) + 80;
    const std::string lq = Liv(checkdata::GDL_LIV_QUOTE);
    for (int i = 0; i < dis.NumPil(); ++i) {
        const auto& p = Pezzo(dis, i);
        const float y = dis.Base(i), alte = p.ZTesta - p.ZPiede;
        QuotaPilastrataDxf(c(), lq, xl, y, xl, y + alte, -10, alte);
        Testo(xl - 20, y + alte, InteroPil(p.ZTesta), "RC", 10, 0, checkdata::GDL_LIV_QUOTE);
        // A piece's foot is the head of the one below, its level written
        // there already: once, not twice over itself.
        const bool piedeScritto = i > 0 && std::abs(dis.Base(i - 1) + (Pezzo(dis, i - 1).ZTesta - Pezzo(dis, i - 1).ZPiede) - y) < 0.5f &&
                                  InteroPil(Pezzo(dis, i - 1).ZTesta) == InteroPil(p.ZPiede);
        if (!piedeScritto) Testo(xl - 20, y, InteroPil(p.ZPiede), "RC", 10, 0, checkdata::GDL_LIV_QUOTE);
    }
    Avanza(100);
}

void TDisegnatore::DisegnaProspettoPilastrata()
{
    tab.ColonnaProspetto = tab.ColonnaCorrente;
    tab.ColonnaStaffe = tab.ColonnaCorrente + 1;
    bool sinistra = false, destra = false;
    for (const auto& n : dis.Nodi) {
        sinistra = sinistra || n.HSinistra > 0;
        destra = destra || n.HDestra > 0;
    }
    // Room for the beam stubs and their depths on the left.
    if (sinistra)
        tab.ImpostaX(tab.ColonnaCorrente, tab.X(tab.ColonnaCorrente) + 80);
    const float x0 = tab.X(tab.ColonnaCorrente), B = std::max(dis.Bbase, 1.0f);
    const std::string lc = Liv(checkdata::GDL_LIV_CONTORNI), lq = Liv(checkdata::GDL_LIV_QUOTE);
    // The stubs of the beams that frame into a node, 50 long, with their
    // depth; a beam not of concrete gets the column face across it.
    auto travi = [&](const checks::TNodoPilastrata& n, float xl, float R, float y) {
        if (n.HSinistra > 0) {
            const float h = n.HSinistra;
            ScriviLineaDxf(c(), xl - 50, y, xl, y, lc);
            ScriviLineaDxf(c(), xl - 50, y - h, xl, y - h, lc);
            QuotaPilastrataDxf(c(), lq, x0 - 55, y, x0 - 55, y - h, 10, h);
            if (!n.ClsSinistra)
                ScriviLineaDxf(c(), xl, y, xl, y - h, lc);
        }
        if (n.HDestra > 0) {
            const float h = n.HDestra;
            ScriviLineaDxf(c(), xl + R, y, xl + R + 50, y, lc);
            ScriviLineaDxf(c(), xl + R, y - h, xl + R + 50, y - h, lc);
            QuotaPilastrataDxf(c(), lq, x0 + B + 55, y - h, x0 + B + 55, y, 10, h);
            if (!n.ClsDestra)
                ScriviLineaDxf(c(), xl + R, y, xl + R, y - h, lc);
        }
    };
    // The foot: the foundation block under the line, or the beams there,
    // at the first piece's faces.
    const auto& n0 = dis.Nodi.front();
    const float h0 = n0.Altezza;
    const float B0 = dis.NumPil() > 0 ? Larghezza(dis, 0) : B, xl0 = x0 + OffsetAllineamentoPilastro(dis, B0);
    if (n0.HSinistra <= 0 && n0.HDestra <= 0) {
        if (h0 > 0) {
            ScriviLineaDxf(c(), xl0, 0, xl0, -h0, lc);
            ScriviLineaDxf(c(), xl0 + B0, 0, xl0 + B0, -h0, lc);
            ScriviLineaDxf(c(), xl0, -h0, xl0 + B0, -h0, lc);
        }
    } else {
        travi(n0, xl0, B0, 0);
        const float d = std::max(n0.HSinistra, n0.HDestra);
        if (n0.HSinistra < d)
            ScriviLineaDxf(c(), xl0, -n0.HSinistra, xl0, -d, lc);
        if (n0.HDestra < d)
            ScriviLineaDxf(c(), xl0 + B0, -n0.HDestra, xl0 + B0, -d, lc);
        ScriviLineaDxf(c(), xl0, -d, xl0 + B0, -d, lc);
    }
    // On a plinth the line's bars start at its foot on the plinth's
    // starters, which only the plinth's sheet draws: the site is sent there.
    if (!checks::RipresePilastrata(dis, 0, checks::OpzioniFerriPilastrataPreferenze()).empty()) {
        const float fondo = std::max({h0, n0.HSinistra, n0.HDestra});
        Testo(x0, -fondo - 15, "riprese: vedi tavola del plinto " + std::to_string(dis.Filo), "LC", 10, 0,
              checkdata::GDL_LIV_QUOTE);
    }
    for (int i = 0; i < dis.NumPil(); ++i) {
        const auto& p = Pezzo(dis, i);
        const auto& testa = dis.Nodi[static_cast<std::size_t>(i) + 1];
        const float y = dis.Base(i), alte = p.ZTesta - p.ZPiede, R = Larghezza(dis, i);
        const float xl = x0 + OffsetAllineamentoPilastro(dis, R);
        // Each face stops under the beam on its side at the head node.
        ScriviLineaDxf(c(), xl, y, xl, y + alte - testa.HSinistra, lc);
        ScriviLineaDxf(c(), xl + R, y, xl + R, y + alte - testa.HDestra, lc);
        const float yt = y + alte;
        travi(testa, xl, R, yt);
        const bool ultimo = i + 1 == dis.NumPil() || Pezzo(dis, i + 1).Interrotta;
        if (ultimo)
            ScriviLineaDxf(c(), xl, yt, xl + R, yt, lc);
        else {
            // Shoulders where the piece above is narrower.
            const float L = Larghezza(dis, i + 1);
            if (L < R) {
                ScriviLineaDxf(c(), xl, yt, xl + (R - L) / 2, yt, lc);
                ScriviLineaDxf(c(), xl + R - (R - L) / 2, yt, xl + R, yt, lc);
            }
        }
        // A masonry piece is named by its section type, an isolator "Iso".
        if (p.Tipologia >= 1 && p.Tipologia <= m.EditorTipologie.numTipologie()) {
            const auto& sez = m.EditorTipologie.Tipologia(p.Tipologia);
            std::string et;
            if (FormaTipologia(sez.Forma) == TFormaTipologia::Profilato)
                et = vantor::Rifila(sez.Nome, " ");
            else if (FormaIsolatore(sez.Forma))
                et = "Iso";
            if (!et.empty())
                Testo(xl + p.Larg / 2, y + (alte - testa.Altezza) / 2, et, "CC", 7, -kPiPil / 2,
                      checkdata::GDL_LIV_SEZIONI);
        }
        if (p.Interrotta && i > 0) {
            ScriviLineaDxf(c(), xl, y, xl + R, y, lc);
            Testo(x0 + B / 2, (dis.Base(i - 1) + (Pezzo(dis, i - 1).ZTesta - Pezzo(dis, i - 1).ZPiede) + y) / 2,
                  "Pilastrata interrotta: piano senza pilastro", "CC", 8, 0, checkdata::GDL_LIV_TITOLI);
        }
    }
    DisegnaBandeNodi();
    Avanza(B + (destra ? 80 : 0));
}

// Node bands: as wide as the wider piece they join, as deep as the node.
void TDisegnatore::DisegnaBandeNodi()
{
    const float x0 = tab.X(tab.ColonnaCorrente);
    const std::string lc = Liv(checkdata::GDL_LIV_CONTORNI);
    if (pref().DisegnaNodo)
        for (int k = 1; k <= dis.NumPil(); ++k) {
            const float h = dis.Nodi[static_cast<std::size_t>(k)].Altezza;
            if (h <= 0)
                continue;
            float w = Larghezza(dis, k - 1);
            if (k < dis.NumPil() && !Pezzo(dis, k).Interrotta)
                w = std::max(w, Larghezza(dis, k));
            const auto& p = Pezzo(dis, k - 1);
            const float y = dis.Base(k - 1) + (p.ZTesta - p.ZPiede), xs = x0 + OffsetAllineamentoPilastro(dis, w);
            const TPointS q[4] = {{xs, y}, {xs + w, y}, {xs + w, y - h}, {xs, y - h}};
            ScriviPoliDxf(c(), q, 4, 1, 0, lc, 22, 5);
        }
}

void TDisegnatore::DisegnaNoteZoneCritiche()
{
    const auto note = checks::SovrapposizioniInZonaCritica(dis);
    if (note.empty())
        return;
    // Below the lowest thing drawn: the foundation under the foot, the bars
    // going down into it, the plinth's note.
    const auto& n0 = dis.Nodi.front();
    float basso = -std::max({n0.Altezza, n0.HSinistra, n0.HDestra}) - 20;
    const float z0 = Z0();
    for (const auto& f : dis.Ferri)
        for (int k = 1; k <= f.Nv; ++k)
            basso = std::min(basso, f.Vertici[static_cast<std::size_t>(k)].y - z0);
    const float h = AltezzaStampataDxf(ctx(), 10, 2.5f);
    float y = basso - 15 - h;
    for (const auto& q : note) {
        const auto& p = Pezzo(dis, q.Pezzo);
        const std::string t = "Piano " + std::to_string(p.Piano) + ": sovrapposizione in zona critica (luce netta " +
                              InteroPil(q.Netta) + " < 2 lcr + l0 = " + InteroPil(2 * q.ZonaCritica + q.Lap) + " cm)";
        Testo(0, y, t, "LC", h, 0, checkdata::GDL_LIV_QUOTE);
        y -= 1.6f * h;
    }
}

void TDisegnatore::DisegnaStaffePilastrata()
{
    const float x0 = tab.X(tab.ColonnaProspetto), xa = tab.X(tab.ColonnaStaffe) + 20;
    const std::string ls = Liv(checkdata::GDL_LIV_STAFFE), lq = Liv(checkdata::GDL_LIV_STAFFEQ);
    const float hm = AltezzaMarcaFerroDxf(ctx(), 10);
    // The column as wide as its longest mark (0.8 of the height a
    // character, from xa + 4) and a little more: at a small scale a mark
    // printed 2.5 mm is wider than the 50 of the column and ran over the
    // bar lanes beside it.
    float largo = 50;
    for (int i = 0; i < dis.NumPil(); ++i) {
        const auto& p = Pezzo(dis, i);
        if (!Armato(p))
            continue;
        const float R = Larghezza(dis, i), o = OffsetAllineamentoPilastro(dis, R);
        const float xl = x0 + o + p.Cop, xr = x0 + o + R - p.Cop;
        for (const auto& z : CalcolaZoneStaffePilastro(dis, i)) {
            const int n = z.Righe();
            for (int k = 0; k < n; ++k) {
                const float y = z.Inizio + k * z.Passo;
                ScriviLineaDxf(c(), xl, y, xr, y, ls);
            }
            const float a = z.Inizio, e = z.Inizio + z.Lunghezza, mid = (a + e) / 2;
            ScriviLineaDxf(c(), xa - 5, a, xa + 5, a, lq);
            ScriviLineaDxf(c(), xa - 5, e, xa + 5, e, lq);
            ScriviLineaDxf(c(), xa, a, xa, e, lq);
            std::string marca = z.Testo();
            // The joint's own cross-ties at each of its rows, where its
            // check counted on more legs than the column's hoops give.
            if (z.Nodo) {
                const auto extra =
                    LegatureNodoPilastro(dis, i, LeggiArmaturaSezionePilastro(dis, i, z.Piede ? 2 : 0), m, z.Piede)
                        .size();
                if (extra > 0)
                    marca += " + " + std::to_string(extra) + (extra == 1 ? " legatura" : " legature");
            }
            Testo(xa + 4, mid, marca, "LC", hm, 0, checkdata::GDL_LIV_STAFFEQ);
            Testo(xa - 8, mid, InteroPil(z.Lunghezza), "CC", 10, -kPiPil / 2, checkdata::GDL_LIV_STAFFEQ);
            const auto caratteri = static_cast<float>(CaratteriTestoDxf(marca));
            largo = std::max(largo, 20 + 4 + 0.8f * hm * caratteri + 6);
        }
    }
    Avanza(largo);
}

void TDisegnatore::DisegnaFerriPilastrata()
{
    const float x0 = tab.X(tab.ColonnaProspetto), z0 = Z0();
    const std::string li = Liv(checkdata::GDL_LIV_PIL_ARM_LONG_IMP), le = Liv(checkdata::GDL_LIV_PIL_ARM_LONG_ESP);
    // Elevation: each bar on the left bar line, its legs turned inwards, and
    // its twin on the right line; the bars of alternate storeys a little
    // apart so that the laps read.
    for (std::size_t b = 0; b < dis.Ferri.size(); ++b) {
        const auto& f = dis.Ferri[b];
        int i = 0;
        for (int j = 0; j < dis.NumPil(); ++j)
            if (Pezzo(dis, j).Piano == dis.FerriPiano[b])
                i = j;
        const auto& p = Pezzo(dis, i);
        const float R = Larghezza(dis, i), o = OffsetAllineamentoPilastro(dis, R), sfasa = (i % 2) * 1.5f;
        const float xs = x0 + o + p.Cop + f.fi / 20.0f + sfasa, xd = x0 + o + R - p.Cop - f.fi / 20.0f - sfasa;
        std::vector<TPointS> sx, dx;
        for (int k = 1; k <= f.Nv; ++k) {
            const auto& v = f.Vertici[static_cast<std::size_t>(k)];
            sx.push_back({xs + v.x, v.y - z0});
            dx.push_back({xd - v.x, v.y - z0});
        }
        ScriviPoliDxf(c(), sx, f.Nv, 0, 0, li, 0, 100);
        if (f.Num > 1)
            ScriviPoliDxf(c(), dx, f.Nv, 0, 0, li, 0, 100);
    }
    int corsie = 0;
    float W = 0;
    const auto sagome = SagomePilastrata(dis, corsie, W);
    const int a = tab.ColonnaCorrente;
    for (int l = 1; l <= corsie; ++l)
        tab.ImpostaX(a + l, tab.X(a + l - 1) + W);
    for (const auto& s : sagome) {
        const float x = tab.X(a + s.Corsia);
        std::vector<TPointS> q;
        for (int k = 1; k <= s.Ferro.Nv; ++k) {
            const auto& v = s.Ferro.Vertici[static_cast<std::size_t>(k)];
            q.push_back({x + v.x, v.y});
        }
        ScriviPoliDxf(c(), q, s.Ferro.Nv, 0, 0, le, 0, 100);
        // Its mark "nøD L=..." by its longest leg (a mark side of 0 wrote
        // the legs' lengths alone: no bar of the lanes said what it was).
        QuotaSagomaFerroDxf(ctx(), c(), q, s.Ferro.Nv, 1, static_cast<float>(s.Ferro.Num), s.Ferro.fi, 0, 0,
                            Liv(checkdata::GDL_LIV_FERRIQ), AltezzaMarcaFerroDxf(ctx(), 10), true, 0, 0, 1, 0, "", 0);
    }
    tab.ColonnaCorrente = a + corsie;
}

void TDisegnatore::DisegnaAssiPiani()
{
    const float xa = tab.X(tab.ColonnaProspetto), xb = tab.X(tab.ColonnaCorrente) + dis.Bbase + 10;
    for (int i = 0; i < dis.NumPil(); ++i)
        ScriviLineaTDxf(c(), xa, dis.Base(i), xb, dis.Base(i), 0, Liv(checkdata::GDL_LIV_ASSI));
}

} // namespace pilastrata

using namespace pilastrata;

float TTabellaColonnePilastrata::X(int i) const
{
    if (i < 0 || i >= kColonne)
        vantor::LanciaRangeError(i, 0, kColonne - 1);
    return Colonne[static_cast<std::size_t>(i)].X;
}

void TTabellaColonnePilastrata::ImpostaX(int i, float x)
{
    if (i < 0 || i >= kColonne)
        vantor::LanciaRangeError(i, 0, kColonne - 1);
    Colonne[static_cast<std::size_t>(i)] = {x, 0};
}

float LunghezzaStaffaPilastro(const checks::TPilastrataDis& dis, int i)
{
    const auto& p = Pezzo(dis, i);
    const auto& s = p.Staffe;
    // A circle: one ring on its centre line, its outer face at the cover.
    if (FormaTipologia(p.Forma) == TFormaTipologia::Circolare)
        return static_cast<float>(checkdata::LunghezzaStaffaCircolare(p.Larg / 2.0 - p.Cop - s.Dia / 20.0, s.Dia));
    // The record's perimeter hoop round the corner bars, as the schedule
    // lists it; without one, the hoop on its centre line at the cover.
    if (s.NumStafSez >= 1 && s.NumStafSez <= checkdata::TStaffature::MaxStaffe &&
        !checkdata::StaffaLegatura(s.StaffeSez[1]))
        return static_cast<float>(checkdata::LunghezzaStaffaChiusa(
            checkdata::StaffeAttornoAlleBarre(s, checks::DiametroFerriStaffeColonna(p.Sezioni)).StaffeSez[1], s.Dia));
    const float a = (p.Cop + s.Dia / 20.0f) * 10;
    const float cx = p.Larg * 5 - a, cy = (p.Prof > 0 ? p.Prof : p.Larg) * 5 - a;
    return static_cast<float>(checkdata::LunghezzaStaffaChiusa(
        {vantor::TPointS{-cx, -cy}, vantor::TPointS{cx, -cy}, vantor::TPointS{cx, cy}, vantor::TPointS{-cx, cy}},
        s.Dia));
}

std::vector<int> LunghezzeStaffeBracciPilastro(const checks::TPilastrataDis& dis, int i)
{
    std::vector<int> v;
    const auto& p = Pezzo(dis, i);
    const auto s = checks::StaffeBracciPilastrata(p, p.Staffe);
    if (p.Contorno.empty() || FormaTipologia(p.Forma) == TFormaTipologia::Circolare || s.NumBlocchi < 1 ||
        s.NumStafSez < 1 || s.NumStafSez > checkdata::TStaffature::MaxStaffe)
        return v;
    const auto attorno = checkdata::StaffeAttornoAlleBarre(s, checks::DiametroFerriStaffeColonna(p.Sezioni));
    for (int k = 1; k <= s.NumStafSez; ++k)
        if (!checkdata::StaffaLegatura(s.StaffeSez[k]))
            v.push_back(checkdata::LunghezzaStaffaChiusa(attorno.StaffeSez[k], s.Dia));
    return v;
}

std::vector<TLegaturaPilastro> LegatureRecordPilastro(const checks::TPilastrataDis& dis, int i)
{
    std::vector<TLegaturaPilastro> v;
    const auto& p = Pezzo(dis, i);
    const auto& s = p.Staffe;
    if (FormaTipologia(p.Forma) == TFormaTipologia::Circolare || s.NumBlocchi < 1 ||
        s.NumStafSez > checkdata::TStaffature::MaxStaffe)
        return v;
    const double fi = checks::DiametroFerriStaffeColonna(p.Sezioni);
    for (int k = 1; k <= s.NumStafSez; ++k) {
        const auto& c = s.StaffeSez[k];
        if (!checkdata::StaffaLegatura(c))
            continue;
        const TLegaturaPilastro l{static_cast<float>(std::hypot(double(c[1].X) - c[0].X, double(c[1].Y) - c[0].Y) / 10),
                                  checkdata::LunghezzaLegatura(c[0], c[1], s.Dia, fi)};
        if (std::none_of(v.begin(), v.end(), [&](const auto& x) {
                return x.Lunghezza == l.Lunghezza && std::abs(x.Gamba - l.Gamba) < 0.05f;
            }))
            v.push_back(l);
    }
    return v;
}

std::vector<TSagomaPilastrata> SagomePilastrata(const checks::TPilastrataDis& dis, int& corsie, float& larghezza)
{
    const float z0 = dis.Pil.empty() ? 0 : dis.Pil.front().ZPiede;
    // A copy: the line's bars stay as the schedules take them.
    std::vector<checkdata::TFerroTravata> f = dis.Ferri;
    for (auto& b : f) {
        const float segno = b.TipoFerro == checkdata::TF_DirittoInf ? -1.0f : 1.0f;
        float xmin = 1e30f;
        for (int k = 1; k <= b.Nv; ++k) {
            auto& v = b.Vertici[static_cast<std::size_t>(k)];
            v.x *= segno;
            v.y -= z0;
            xmin = std::min(xmin, v.x);
        }
        for (int k = 1; k <= b.Nv; ++k)
            b.Vertici[static_cast<std::size_t>(k)].x -= xmin;
    }
    auto uguale = [](float a, float b) { return std::abs(a - b) <= 0.01f; };
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].Num <= 0)
            continue;
        for (std::size_t j = i + 1; j < f.size(); ++j) {
            if (f[j].Num <= 0 || f[j].fi != f[i].fi || f[j].Nv != f[i].Nv)
                continue;
            bool eq = true;
            for (int k = 1; k <= f[i].Nv && eq; ++k) {
                const auto& a = f[i].Vertici[static_cast<std::size_t>(k)];
                const auto& b = f[j].Vertici[static_cast<std::size_t>(k)];
                eq = uguale(a.x, b.x) && uguale(a.y, b.y);
            }
            if (eq) {
                f[i].Num += f[j].Num;
                f[j].Num = 0;
            }
        }
    }
    larghezza = dis.Bbase;
    for (const auto& b : f)
        if (b.Num > 0)
            for (int k = 1; k <= b.Nv; ++k)
                larghezza = std::max(larghezza, b.Vertici[static_cast<std::size_t>(k)].x);
    larghezza += 10;
    std::vector<TSagomaPilastrata> r;
    std::vector<float> occupata; // level up to which each lane is taken
    for (const auto& b : f) {
        if (b.Num <= 0)
            continue;
        float ymin = 1e30f, ymax = -1e30f;
        for (int k = 1; k <= b.Nv; ++k) {
            ymin = std::min(ymin, b.Vertici[static_cast<std::size_t>(k)].y);
            ymax = std::max(ymax, b.Vertici[static_cast<std::size_t>(k)].y);
        }
        // The lane is taken up to the shape's top + 10.
        auto AggiornaCorsiaFerro = [&](std::size_t l) { occupata[l] = ymax + 10; };
        // The first lane taken only below the shape, else a new one.
        auto AssegnaCorsiaFerro = [&]() {
            std::size_t l = 0;
            while (l < occupata.size() && !(occupata[l] < ymin))
                ++l;
            if (l == occupata.size())
                occupata.push_back(0);
            AggiornaCorsiaFerro(l);
            return static_cast<int>(l) + 1;
        };
        r.push_back({b, AssegnaCorsiaFerro()});
    }
    corsie = static_cast<int>(occupata.size());
    return r;
}

void MaterialiCompostaPilastrata(const nubrel::TInputMovra& modello, checks::TPezzoPilastrata& p)
{
    if (p.Tipologia < 1 || p.Tipologia > modello.EditorTipologie.numTipologie()) return;
    const auto& sez = modello.EditorTipologie.Tipologia(p.Tipologia);
    if (sez.NumMateriale >= 1 && sez.NumMateriale <= vantor2::NumMaterialiPerTipo)
        checkdata::DescrizioneCalcestruzzo(modello, sez.NumMateriale, p.Cls);
    const auto acciai = checks::AcciaiSezioneCA(modello, p.Tipologia, p.Piano, true);
    if (acciai.Barre >= 1 && acciai.Barre <= vantor2::NumMaterialiPerTipo)
        checkdata::DescrizioneAcciaioArmatura(modello, acciai.Barre, p.Acciaio);
}

checks::TAcciaioCompostoPilastrata AcciaioCompostoPilastrata(const quarnet::TGRUFO& g, bool barre)
{
    checks::TSezioneComposta sc;
    std::vector<checks::TAzioneComposta> az;
    try {
        checks::SezioneCompostaDaRecord(g, sc, az);
    } catch (const vantor::EMovra&) {
        return {};
    }
    checks::TAcciaioCompostoPilastrata r{static_cast<float>(sc.h / 10), static_cast<float>(sc.b / 10),
                                        static_cast<float>(sc.tw / 10), static_cast<float>(sc.tf / 10), {},
                                        static_cast<float>(sc.fy)};
    // A filled tube keeps its sizes and wall in the profile's slots: no I
    // to draw (before, read as a profile without flanges: "Profilo in
    // acciaio non dato"), its wall inside the outline.
    using checks::TTipoSezComp;
    const bool tubo = sc.Tipo == TTipoSezComp::TuboCircolare || sc.Tipo == TTipoSezComp::TuboRettangolare;
    if (tubo)
        r.h = r.b = r.tw = r.tf = 0;
    if (tubo || sc.Tipo == TTipoSezComp::ProfiloInTubo)
        r.Tubo = static_cast<float>(sc.Altra.t / 10);
    if (barre)
        for (const auto& b : sc.Barre)
            r.Barre.push_back({static_cast<float>(b.x / 10), static_cast<float>(b.y / 10), static_cast<float>(b.d)});
    return r;
}

void DisegnaPilastrata(TGraficizzazioneEntita& disegno, const nubrel::TInputMovra& modello,
                       const checks::TPilastrataDis& dis, TTabellaColonnePilastrata& tab)
{
    auto& ctx = disegno.Contesto();
    const auto& c = disegno.DXFInputGr1();
    NuovoDisegnoDxf(ctx, c);
    for (auto l : {checkdata::GDL_LIV_CONTORNI, checkdata::GDL_LIV_TITOLI, checkdata::GDL_LIV_QUOTE,
                   checkdata::GDL_LIV_SEZIONI, checkdata::GDL_LIV_STAFFE, checkdata::GDL_LIV_STAFFEQ,
                   checkdata::GDL_LIV_ASSI, checkdata::GDL_LIV_FERRIQ, checkdata::GDL_LIV_PIL_ARM_LONG_ESP,
                   checkdata::GDL_LIV_PIL_ARM_LONG_IMP, checkdata::GDL_LIV_PIL_LEGATURE})
        AggiungiLivelloTabellaDxf(ctx, c, l);
    tab.AzzeraTabellaPosizioni();
    TDisegnatore d{disegno, modello, dis, tab};
    d.Testo(0, dis.Altezza + 20, "Pilastrata " + std::to_string(dis.Filo), "LC", 15, 0, checkdata::GDL_LIV_TITOLI);
    d.DisegnaMaterialiPilastrata();
    d.DisegnaSezioniPilastrata();
    d.DisegnaColonnaQuote();
    d.DisegnaProspettoPilastrata();
    d.DisegnaStaffePilastrata();
    d.DisegnaFerriPilastrata();
    d.DisegnaAssiPiani();
    d.DisegnaNoteZoneCritiche();
}

void DisegnaPilastrate(TGraficizzazioneEntita& disegno, const nubrel::TInputMovra& modello, int record,
                       checks::TPilastrataDis& dis, TTabellaColonnePilastrata& tab)
{
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    std::ifstream in(nome, std::ios::binary);
    std::array<uint8_t, checks::DimRecordPilastrata> rec{};
    if (!in || record < 0 || !in.seekg(static_cast<std::streamoff>(record) * checks::DimRecordPilastrata) ||
        !in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())))
        throw EElementoNonPresente("La pilastrata " + std::to_string(record + 1) + " non è nel file delle pilastrate");
    struct TChiudi {
        ~TChiudi() { checkdata::TColonna::FileChiudi(); }
    } chiudi;
    checkdata::TColonna::FileApri(false);
    checks::CostruisciPilastrata(modello, rec, dis, checks::OpzioniFerriPilastrataPreferenze());
    // The composite pieces' steel from their check input.
    for (auto& p : dis.Pil)
        if (p.Composta && p.NumColonna > 0) {
            auto col = std::make_unique<checkdata::TColonna>();
            col->FileRead(p.NumColonna - 1);
            auto g = std::make_unique<quarnet::TGRUFO>();
            std::memcpy(g->data(), col->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp,
                        quarnet::TGRUFO::Dimensione);
            checks::CompletaCalcestruzzoColonnaMista(*g, col->Tipologia, modello);
            p.Profilo = AcciaioCompostoPilastrata(*g, col->EsitoVerifica == checkdata::EV_OK);
            MaterialiCompostaPilastrata(modello, p);
        }
    DisegnaPilastrata(disegno, modello, dis, tab);
    disegno.Rigenera_e_Zooma(true);
}

void RegistraDisegnoPilastrate()
{
    RegistraRoutineFase(Fase_Pilastrata, [](TRichiestaDisegno& r) {
        if (!r.Disegno)
            return;
        if (!r.Modello)
            throw vantor::EMovra("Disegno delle pilastrate senza modello");
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(*r.Disegno, *r.Modello, r.Record, dis, tab);
    });
}

} // namespace drawings
