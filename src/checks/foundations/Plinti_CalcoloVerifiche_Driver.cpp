// The plinth calculation of one plinth: base actions and contact pressures
// or pile loads of every combination family, then the body of a direct
// footing (cantilevers, bending, shear, sliding).
#include <algorithm>
#include <array>
#include <cmath>

#include "checkdata/sections/UCopriferro.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_TensioniAmmissibili.h"

namespace checks {

TAzioneColonna AzioneColonnaSuPlinto(const TAzioneColonna& c, double eccX, double eccY, bool collX, bool collY)
{
    TAzioneColonna a = c;
    // Only the column's own force is off the centre: the body of the plinth
    // that the actions may already hold weighs at the centre.
    const double Nc = c.N - c.PesoPlinto;
    const double s = (Nc < 0 || std::isnan(Nc)) ? -1.0 : 1.0;
    a.Mx = c.Mx - eccY / 100 * Nc * s;
    a.My = c.My + eccX / 100 * Nc * s;
    a.Tx = collX ? 0 : c.Tx;
    a.Ty = collY ? 0 : c.Ty;
    return a;
}

TRisultanteBase RisultanteAzioniBasePlinto(const TAzioneColonna& a, double xG, double yG, double W, double H)
{
    TRisultanteBase r;
    r.Mx = 100 * a.Mx - H * a.Ty;
    r.My = 100 * a.My + H * a.Tx;
    r.N = a.N + W;
    if (r.N != 0) {
        r.ey = r.Mx / r.N;
        r.ex = r.My / r.N;
    }
    r.Tx = a.Tx;
    r.Ty = a.Ty;
    r.x = r.ex + xG;
    r.y = yG - r.ey;
    return r;
}

std::vector<TRisultanteBase> RisultantiBasePlinto(const TDatiCalcoloPlinto& d, const TGeometriaPlinto& g,
                                                  const std::vector<TAzioneColonna>& azioni)
{
    std::vector<TRisultanteBase> b(1);
    for (const auto& a : azioni)
        b.push_back(RisultanteAzioniBasePlinto(AzioneColonnaSuPlinto(a, d.eccX, d.eccY, d.CollXvalido, d.CollYvalido),
                                               g.xG, g.yG, g.W, d.geometria.H));
    return b;
}

namespace {

bool PlintoDiretto(int tipo) { return tipo == 11 || tipo == 12; }

void PlintoFallito(TRisultatiPlinto& r, uint8_t codice, const std::string& testo)
{
    if (r.CodeErrorSlu == 0)
        r.CodeErrorSlu = codice;
    if (r.messaggio.empty())
        r.messaggio = testo;
}

// Base actions and contact of the rows `azioni` of family `f` into `fam`;
// false when the calculation stops.
bool PlintoFamiglia(const TDatiCalcoloPlinto& d, int f, const std::vector<TAzioneColonna>& azioni,
                    TRisFamigliaPlinto& fam, TRisultatiPlinto& r)
{
    const TGeometriaPlinto& g = r.geometria;
    const int tipo = d.geometria.tipo;
    const int n = static_cast<int>(azioni.size());
    fam.eseguita = true;
    fam.base.assign(static_cast<std::size_t>(n) + 1, TRisultanteBase{});
    fam.caricoPali.assign(static_cast<std::size_t>(n) + 1, std::vector<double>(static_cast<std::size_t>(g.numPali) + 1, 0.0));
    fam.momentiPali.assign(static_cast<std::size_t>(n) + 1, std::vector<TPuntoXY>(static_cast<std::size_t>(g.numPali) + 1));
    fam.pressioni.assign(static_cast<std::size_t>(n) + 1, std::vector<double>(9, 0.0));
    fam.centro.assign(static_cast<std::size_t>(n) + 1, 0.0);
    fam.caricoPaloMax = -1e30;
    fam.caricoPaloMin = 1e30;
    const bool sle = f == FamSleR || f == FamSleF || f == FamSleQp;
    for (int i = 1; i <= n; ++i) {
        const TAzioneColonna a =
            AzioneColonnaSuPlinto(azioni[static_cast<std::size_t>(i - 1)], d.eccX, d.eccY, d.CollXvalido, d.CollYvalido);
        const TRisultanteBase b = RisultanteAzioniBasePlinto(a, g.xG, g.yG, g.W, d.geometria.H);
        fam.base[static_cast<std::size_t>(i)] = b;
        auto& pali = fam.caricoPali[static_cast<std::size_t>(i)];
        auto& momenti = fam.momentiPali[static_cast<std::size_t>(i)];
        if (tipo == 1 || tipo == 13) {
            pali[1] = b.N;
            momenti[1] = {b.My / 100, b.Mx / 100};
        } else if (tipo >= 3 && tipo <= 10) {
            // A rigid cap on piles: each pile carries a point load, so the
            // moments go to the piles through their distances alone.
            if (!CarichiPaliCapRigido(g.pali, g.numPali, b.N, b.x, b.y, pali)) {
                if (sle) {
                    if (f == FamSleR)
                        PlintoFallito(r, 48, IdentificaErrorePlinto(48));
                    continue;
                }
                // An ultimate family without balance ends the plinth: its code
                // replaces the warning of the rare family.
                r.CodeErrorSlu = CodicePlinto::EquilibrioInsufficiente;
                r.messaggio = IdentificaErrorePlinto(CodicePlinto::EquilibrioInsufficiente);
                r.CodeErrorFlessione = 101;
                r.CodeErrorTaglio = 102;
                return false;
            }
        } else {
            const double Np = -b.N;
            TPressioniContatto pc;
            uint8_t codice = r.CodeErrorSlu;
            const bool ok = CalcolaPressioniParzializzate(static_cast<uint8_t>(tipo), d.Tat, codice, static_cast<int>(g.anelli.size()) - 1,
                                                          g.vertici, g.anelli, Np, Np * b.ex, -Np * b.ey,
                                                          TPuntoXY{0 - g.xG, 0 - g.yG}, pc);
            if (!ok && tipo != 2) {
                if (sle) {
                    if (f == FamSleR && !PlintoDiretto(tipo))
                        PlintoFallito(r, 48, IdentificaErrorePlinto(48));
                    continue;
                }
                // No balance in an ultimate family ends the plinth: its code
                // replaces whatever an earlier family set (a soil pressure
                // above the allowed one, the rare family's warning), which
                // would otherwise stand for the reason of the stop.
                const uint8_t codice = PlintoDiretto(tipo) ? 14 : 13;
                r.CodeErrorSlu = codice;
                r.messaggio = IdentificaErrorePlinto(codice);
                r.CodeErrorFlessione = 101;
                r.CodeErrorTaglio = 102;
                return false;
            }
            if (PlintoDiretto(tipo)) {
                if (codice == CodicePlinto::PressioneEccessiva && r.CodeErrorSlu == 0)
                    PlintoFallito(r, codice, IdentificaErrorePlinto(codice));
                fam.pMax = std::max(fam.pMax, pc.pMax);
                auto& riga = fam.pressioni[static_cast<std::size_t>(i)];
                for (int k = 1; k <= 8; ++k)
                    riga[static_cast<std::size_t>(k)] = pc.pressioni[1][static_cast<std::size_t>(k)];
                riga[0] = pc.sigmaPunto < 0 ? -pc.sigmaPunto : 0;
                fam.centro[static_cast<std::size_t>(i)] = pc.sigmaPunto;
            } else {
                for (int p = 1; p <= g.numPali; ++p) {
                    double A = 0, R = 0;
                    RisultantePressioniAnello(p, pc.contatto, pc.numContatto, pc.C0, pc.Du, pc.Dv, pc.uG, pc.vG, A, R);
                    pali[static_cast<std::size_t>(p)] = R;
                }
            }
            if (tipo == 2) {
                const TPuntoXY& p1 = g.pali[1];
                const TPuntoXY& p2 = g.pali[2];
                const bool lungoY = std::fabs(p1.x - p2.x) <= std::fabs(p1.y - p2.y);
                for (int p = 1; p <= 2; ++p)
                    momenti[static_cast<std::size_t>(p)] =
                        lungoY ? TPuntoXY{std::trunc(b.My / 200), 0} : TPuntoXY{0, std::trunc(b.Mx / 200)};
                // Two piles on the y axis are statically determinate: when one
                // of them would lift, the lever rule gives both loads (tension
                // included) so that they still balance N and Mx.
                const double meta = std::fabs(Np / 2);
                const bool leggero = !(std::fabs(pali[1]) >= meta) || !(std::fabs(pali[2]) >= meta);
                if (leggero && d.geometria.ang == 0 && d.geometria.Ra > 0) {
                    pali[1] = std::trunc(b.N / 2) - b.Mx / (2 * d.geometria.Ra);
                    pali[2] = std::trunc(b.N / 2) + b.Mx / (2 * d.geometria.Ra);
                }
            }
        }
        for (int p = 1; p <= g.numPali && !PlintoDiretto(tipo); ++p) {
            fam.caricoPaloMax = std::max(fam.caricoPaloMax, pali[static_cast<std::size_t>(p)]);
            fam.caricoPaloMin = std::min(fam.caricoPaloMin, pali[static_cast<std::size_t>(p)]);
        }
    }
    if (fam.caricoPaloMax < fam.caricoPaloMin)
        fam.caricoPaloMax = fam.caricoPaloMin = 0;
    return true;
}

} // namespace

bool FamigliaRighePlinto(const TDatiCalcoloPlinto& d, int f, const std::vector<TAzioneColonna>& azioni,
                         const TRisultatiPlinto& r, TRisFamigliaPlinto& fam)
{
    // A scratch result: a row without balance must not end the plinth a
    // second time nor change its codes (its family already ran whole).
    TRisultatiPlinto prova;
    prova.geometria = r.geometria;
    fam = TRisFamigliaPlinto{};
    return PlintoFamiglia(d, f, azioni, fam, prova);
}

void AzioniBicchierePlinto(const TDatiCalcoloPlinto& d, TDatiBicchiere& b)
{
    // A value replaces the kept one only when strictly larger.
    auto massimi = [&](std::initializer_list<int> famiglie, double& N, double& T, double& M) {
        N = T = M = 0;
        for (const int f : famiglie) {
            if (!FamigliaStrutturalePlinto(d.normativa, f))
                continue;
            for (const TAzioneColonna& a : d.famiglie[static_cast<std::size_t>(f)]) {
                N = std::max(N, std::fabs(a.N - a.PesoPlinto));
                T = std::max({T, std::fabs(a.Tx), std::fabs(a.Ty)});
                M = std::max({M, 100 * std::fabs(a.Mx), 100 * std::fabs(a.My)});
            }
        }
    };
    massimi({FamSluA1, FamSluA2}, b.N, b.T, b.M);
    const int sle[3] = {FamSleR, FamSleF, FamSleQp};
    for (std::size_t k = 0; k < 3; ++k)
        massimi({sle[k]}, b.Nsle[k], b.Tsle[k], b.Msle[k]);
}

namespace {

// 4. Sliding of a direct footing on its base, from the resultants of the
// ultimate families just computed.
void SlittamentoPlintoDiretto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    // Sliding on the base. Every combination of the main and of the A2
    // actions is checked on its own and the least safety factor of each
    // term governs: the combination with the largest force is not the
    // worst when another one presses the base less. The sliding force is
    // the resultant of the two horizontal components.
    TDatiSlittamentoPlinto s;
    s.normativa = d.normativa;
    s.metodo = d.metodo;
    s.fi = d.fi;
    s.c = d.c;
    s.cu = d.cu;
    s.B = d.geometria.Bx;
    s.L = d.geometria.By;
    s.breve = d.slittamentoBreve && d.cu > 0;
    s.lungo = d.slittamentoLungo;
    r.SlittBt.Eseguita = s.breve;
    r.SlittLt.Eseguita = s.lungo;
    bool primo = true;
    auto prova = [&](const TDatiSlittamentoPlinto& k) {
        TRisSlittPlintoDir bt = r.SlittBt, lt = r.SlittLt;
        VerificaSlittamentoPlinto(k, d.fattori, bt, lt);
        if (primo || bt.CoeffSicSlitt < r.SlittBt.CoeffSicSlitt)
            r.SlittBt = bt;
        if (primo || lt.CoeffSicSlitt < r.SlittLt.CoeffSicSlitt)
            r.SlittLt = lt;
        primo = false;
    };
    // The rows of each kind with their factors: the static ones of sets A1
    // and A2 with the approach's, the seismic ones of set A1 with M1 and
    // the seismic γR.
    const TFattoriParzialiGeo sismici = FattoriScorrimentoSismici(d.fattori);
    struct TRighe {
        const std::vector<TRisultanteBase>* righe;
        bool A2;
        const TFattoriParzialiGeo* fattori;
    };
    std::vector<TRisultanteBase> statA1, statA2, sism;
    std::vector<TRighe> gruppi;
    const auto& fam = r.famiglie;
    if (d.SluDivise) {
        statA1 = RisultantiBasePlinto(d, r.geometria, d.SluStaticheA1);
        statA2 = fam[FamSluA2].eseguita ? RisultantiBasePlinto(d, r.geometria, d.SluStaticheA2)
                                         : std::vector<TRisultanteBase>{};
        sism = RisultantiBasePlinto(d, r.geometria, d.SluSismiche);
        gruppi = {{&statA1, false, &d.fattori}, {&statA2, true, &d.fattori}, {&sism, false, &sismici}};
    } else if (d.SluSoloSismiche) {
        gruppi = {{&fam[FamSluA1].base, false, &sismici}};
    } else {
        gruppi = {{&fam[FamSluA1].base, false, &d.fattori}};
        if (fam[FamSluA2].eseguita)
            gruppi.push_back({&fam[FamSluA2].base, true, &d.fattori});
    }
    for (const auto& g : gruppi) {
        for (const TRisultanteBase& b : *g.righe) {
            TDatiSlittamentoPlinto k = s;
            const double V = std::hypot(b.Tx, b.Ty);
            if (!g.A2) {
                k.V = V;
                k.N = b.N;
                k.ex = b.ex;
                k.ey = b.ey;
            } else {
                k.VA2 = V;
                k.NA2 = b.N;
                k.exA2 = b.ex;
                k.eyA2 = b.ey;
            }
            TRisSlittPlintoDir bt = r.SlittBt, lt = r.SlittLt;
            VerificaSlittamentoPlinto(k, *g.fattori, bt, lt);
            if (primo || bt.CoeffSicSlitt < r.SlittBt.CoeffSicSlitt)
                r.SlittBt = bt;
            if (primo || lt.CoeffSicSlitt < r.SlittLt.CoeffSicSlitt)
                r.SlittLt = lt;
            primo = false;
        }
    }
    if (primo)
        prova(s);  // no combination: nothing slides
    EsitoSlittamentoPlinto(r.SlittBt, r.SlittLt);
}

TRisultatiPlinto CalcoloPlintoStrati(const TDatiCalcoloPlinto& d)
{
    TRisultatiPlinto r;
    const int tipo = d.geometria.tipo;
    // 1. Column and piles that fit the plinth.
    std::string msg;
    if (PlintoDiretto(tipo)) {
        if (ControllaDimensioniPilastro(d.geometria.Bx, d.geometria.By, d.pilastroX, d.pilastroY, msg) != 0) {
            PlintoFallito(r, CodicePlinto::PilastroNonCompatibile, msg);
            return r;
        }
    } else if (tipo >= 1 && tipo <= 13) {
        if (ControllaPaliPlinto(tipo, d.geometria.Rp, d.geometria.R, d.geometria.Ra, msg) != 0) {
            PlintoFallito(r, CodicePlinto::AumentareDimensioni, msg);
            return r;
        }
    } else {
        PlintoFallito(r, CodicePlinto::AumentareDimensioni, "Tipologia di plinto non riconosciuta");
        return r;
    }
    // The socket stands on the plinth: its outer sides within the footing's.
    if (d.bicchiere && PlintoDiretto(tipo) &&
        (d.datiBicchiere.Bx > d.geometria.Bx || d.datiBicchiere.By > d.geometria.By)) {
        PlintoFallito(r, 38, IdentificaErrorePlinto(38));
        return r;
    }
    // 2. Footprint, then every family in its order.
    GeometriaImprontaPlinto(d.geometria, r.geometria);
    for (int f = 0; f < NumFamiglie; ++f) {
        const bool esegui = (f <= FamSleQp && d.metodo == 0) ||
                            (f == FamSluA2 && (d.normativa == vantor::TNormativa::Norm2 || d.normativa == vantor::TNormativa::Eurocodici || d.normativa == vantor::TNormativa::DM2008 ||
                                               d.normativa == vantor::TNormativa::DM2018)) ||
                            ((f == FamSldA1 || f == FamSldA2) && (d.EseguiSld || d.eseguiQlimVSLD) &&
                             (d.normativa == vantor::TNormativa::DM2008 || d.normativa == vantor::TNormativa::DM2018)) ||
                            f == FamSluA1;
        if (esegui && !PlintoFamiglia(d, f, d.famiglie[static_cast<std::size_t>(f)], r.famiglie[static_cast<std::size_t>(f)], r))
            return r;
    }
    // 3. Direct footings: cantilevers, bending and shear of the two directions.
    if (PlintoDiretto(tipo)) {
        TRisFamigliaPlinto slu = r.famiglie[FamSluA1];
        const int n = static_cast<int>(d.famiglie[FamSluA1].size());
        MomentiMensolaPlintoDiretto(r.geometria.vertici, slu.pressioni, d.eccY, d.eccX, n, 0, 0, d.geometria.By,
                                    d.geometria.Bx, slu.centro, r.mensolaX, r.mensolaY);
        // A step of a seismic assessment asks the soil alone: its sliding
        // here, the bearing capacity in the run, on the families just
        // computed (NTC 2018 Tab. 7.11.II asks both of a shallow footing).
        if (d.SoloVerQlim_Pga) {
            SlittamentoPlintoDiretto(d, r);
            r.completato = true;
            return r;
        }
        const double H = d.geometria.H;
        uint8_t codice = 0;
        const double dX = AltezzaUtilePlinto(d, H, false), dY = AltezzaUtilePlinto(d, H, true);
        r.flessioneX = ProgettoFlessionePlinto(d, H, d.geometria.Bx, r.mensolaX.momento, codice, H - dX);
        r.flessioneY = ProgettoFlessionePlinto(d, H, d.geometria.By, r.mensolaY.momento, codice, H - dY);
        if (codice != 0)
            PlintoFallito(r, codice, IdentificaErrorePlinto(codice));
        // The bars laid on the two sides and their service checks.
        ArmaturaEsercizioPlintoDiretto(d, r);
        for (std::size_t k = 0; k < 3; ++k)
            for (const uint8_t c : {r.CodeErrorSleTens[k], r.CodeErrorSleFess[k]})
                if (c != 0 && r.messaggio.empty())
                    r.messaggio = IdentificaErrorePlinto(c);
        auto taglio = [&](double b, const TMensolaPlinto& m, const TProgettoFlessione& fl, double dU) {
            TDatiTaglioPlinto t = d.taglio;
            t.normativa = d.normativa;
            t.metodo = d.metodo;
            t.b = b;
            t.d = dU;
            t.As = fl.As;
            t.Vd = std::fabs(m.taglio);
            t.fcd = d.fcdFragile > 0 ? d.fcdFragile : d.fcd;
            t.fyd = d.fydFragile > 0 ? d.fydFragile : d.fyd;
            if (t.a <= 0)
                t.a = std::max(m.lunghezza, 1.0);
            return VerificaTaglioPlinto(t);
        };
        r.taglioX = taglio(d.geometria.Bx, r.mensolaX, r.flessioneX, dX);
        r.taglioY = taglio(d.geometria.By, r.mensolaY, r.flessioneY, dY);
        if (r.taglioX.cs < 1 || r.taglioY.cs < 1) {
            r.CodeErrorTaglio = CodicePlinto::TaglioNonSoddisfatto;
            if (r.messaggio.empty())
                r.messaggio = IdentificaErrorePlinto(CodicePlinto::TaglioNonSoddisfatto);
        }
        // The damage-limit combinations on the same bars.
        VerificaSldPlintoDiretto(d, r);
        for (const uint8_t c : {r.sldDiretto.CodeErrorFlessione, r.sldDiretto.CodeErrorTaglio})
            if (c != 0 && r.messaggio.empty())
                r.messaggio = IdentificaErrorePlinto(c);
        // Punching under the column, every ultimate combination of set A1
        // (limit states: its resistance is a design one):
        // the column's own force and moments (the body of the footing stands
        // on its own pressure; where the actions hold it without saying, it
        // is taken as punching, on the safe side), the bottom bars designed
        // above.
        if (d.metodo == 0) {
            TDatiPunzonamentoPlinto p;
            p.cx = d.pilastroX;
            p.cy = d.pilastroY;
            p.Bx = d.geometria.Bx;
            p.By = d.geometria.By;
            // The mean depth of the two layers (EN 1992-1-1 6.4.2(1)),
            // each layer's ratio on its own depth (6.4.4(1)).
            p.d = (dX + dY) / 2;
            p.fck = 0.0980665 * d.taglio.fck;
            p.gammaC = d.gammaCFragile;
            p.alfaCC = d.alfaCC;
            if (dX > 0 && dY > 0) {
                p.rhoX = r.flessioneX.As / (d.geometria.Bx * dX);
                p.rhoY = r.flessioneY.As / (d.geometria.By * dY);
            }
            bool primo = true;
            for (const TAzioneColonna& a : d.famiglie[FamSluA1]) {
                p.N = a.N - a.PesoPlinto;
                p.Mx = 100 * a.Mx;
                p.My = 100 * a.My;
                const TRisPunzonamentoPlinto k = VerificaPunzonamentoPlinto(p);
                if (k.eseguita && (primo || k.cs < r.punzonamento.cs)) {
                    r.punzonamento = k;
                    primo = false;
                }
            }
            if (r.punzonamento.codice != 0 && r.CodeErrorTaglio == 0) {
                r.CodeErrorTaglio = r.punzonamento.codice;
                if (r.messaggio.empty())
                    r.messaggio = r.punzonamento.messaggio;
            }
        }
        SlittamentoPlintoDiretto(d, r);
    }
    // 5. The socket of a precast column, before the piles.
    if (d.bicchiere && !d.SoloVerQlim_Pga) {
        r.datiBicchiere = d.datiBicchiere;
        AzioniBicchierePlinto(d, r.datiBicchiere);
        r.bicchiere = ProgettoVerificaBicchiere(r.datiBicchiere);
        r.bicchiereEseguito = true;
    }
    // 6. Plinths on piles: the body of the cap, then the piles.
    if (!PlintoDiretto(tipo)) {
        if (!d.SoloVerQlim_Pga)
            VerificaCapoPali(d, r);
        if (d.verificaPali)
            VerificaPaliPlinto(d, r);
    }
    r.completato = true;
    return r;
}

// The layers' diameters the depths were taken on: those laid, else those
// assumed.
std::array<int, 2> DiametriStratiPlinto(const TDatiCalcoloPlinto& d, const TRisultatiPlinto& r)
{
    std::array<int, 2> f = {d.fiStrato1 > 0 ? d.fiStrato1 : d.diamMinArm,
                            d.fiStrato2 > 0 ? d.fiStrato2 : d.diamMinArm};
    if (PlintoDiretto(d.geometria.tipo)) {
        if (r.armaturaX.eseguita && r.armaturaX.fi > 0)
            f[0] = r.armaturaX.fi;
        if (r.armaturaY.eseguita && r.armaturaY.fi > 0)
            f[1] = r.armaturaY.fi;
    } else if (r.armaturaCapo.eseguita && r.armaturaCapo.fi > 0) {
        f[0] = r.armaturaCapo.fi;
    } else if (r.capoUnPalo.eseguita && r.capoUnPalo.DiamPlinto1 > 0) {
        f[0] = r.capoUnPalo.DiamPlinto1;
    }
    return f;
}

} // namespace

double AltezzaUtilePlinto(const TDatiCalcoloPlinto& d, double H, bool secondoStrato)
{
    const float fi1 = static_cast<float>(d.fiStrato1 > 0 ? d.fiStrato1 : d.diamMinArm);
    const float fi2 = static_cast<float>(d.fiStrato2 > 0 ? d.fiStrato2 : d.diamMinArm);
    const float c = static_cast<float>(d.cop), h = static_cast<float>(H);
    const float st = static_cast<float>(DiametroStaffeTirantePlinto(d.geometria.tipo, d.diamStaffoni));
    // The lower layer stands to the upper one as a stirrup to its bar.
    return secondoStrato ? checkdata::AltezzaUtileSezione(h, c, fi1, fi2) : checkdata::AltezzaUtileSezione(h, c, st, fi1);
}

TRisultatiPlinto CalcoloPlinto(const TDatiCalcoloPlinto& d)
{
    // The depths follow the bars laid and the bars the depths: a few passes
    // settle them (a diameter moves by a step at a time); the last pass is
    // the one returned, on the diameters it was computed with.
    TDatiCalcoloPlinto x = d;
    TRisultatiPlinto r = CalcoloPlintoStrati(x);
    for (int passo = 0; passo < 4; ++passo) {
        const auto f = DiametriStratiPlinto(x, r);
        if (f == DiametriStratiPlinto(x, TRisultatiPlinto{}))
            break;
        x.fiStrato1 = f[0];
        x.fiStrato2 = f[1];
        r = CalcoloPlintoStrati(x);
    }
    return r;
}

} // namespace checks
