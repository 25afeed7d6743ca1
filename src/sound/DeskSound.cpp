#include "sound/DeskSound.h"

#include "platform/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int kDeskSoundRate = 22050;
constexpr double kDeskSoundPi = 3.14159265358979323846;

// ---- The synthesiser ----

enum class DeskSoundWave { Sine, Square, Triangle, Saw, Organ };

struct DeskSoundVoice {
    DeskSoundWave wave = DeskSoundWave::Sine;
    double attack = 0.01;   // seconds to full level
    double decay = 0.2;     // time constant of the fall to the sustain level
    double sustain = 0.6;   // level held while the note is down
    double release = 0.12;  // seconds from the sustain level to silence
    double duty = 0.5;      // square waves only
    double vibrato = 0.0;   // depth in semitones
    double vibratoRate = 5.5;
};

double deskSoundMidiHz(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Band-limited step correction, so that the square and saw waves do not alias at 22 kHz.
double deskSoundBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// White noise from a counter, so that every build writes the same bytes.
float deskSoundNoise(std::uint32_t n)
{
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return static_cast<float>(static_cast<double>(n) / 2147483648.0 - 1.0);
}

class DeskSoundMix {
public:
    explicit DeskSoundMix(double seconds) : m_buf(static_cast<size_t>(std::ceil(seconds * kDeskSoundRate)), 0.0f) {}

    // A pitched note held for `gate` seconds, then released; its pitch glides from hz to hzEnd.
    void tone(double start, double gate, double hz, double amp, const DeskSoundVoice& v, double hzEnd = 0.0)
    {
        const double gateLevel = level(v, gate);
        const double total = gate + v.release;
        const long n0 = std::lround(start * kDeskSoundRate);
        const long count = std::lround(total * kDeskSoundRate);
        // The decay and the glide move by a constant factor a sample.
        const double fallStep = std::exp(-1.0 / (v.decay * kDeskSoundRate));
        const double glideStep = hzEnd > 0.0 ? std::pow(hzEnd / hz, 1.0 / (gate * kDeskSoundRate)) : 1.0;
        double fall = 1.0, f0 = hz, phase = 0.0;
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kDeskSoundRate;
            double env;
            if (t < v.attack) {
                env = t / v.attack;
            } else if (t < gate) {
                env = v.sustain + (1.0 - v.sustain) * fall;
                fall *= fallStep;
            } else {
                env = gateLevel * (1.0 - (t - gate) / v.release);
            }
            double f = f0;
            if (t < gate)
                f0 *= glideStep;
            if (v.vibrato > 0.0) {
                const double depth = v.vibrato * std::min(1.0, t / 0.15);
                const double x = depth * std::sin(2.0 * kDeskSoundPi * v.vibratoRate * t) * (0.69314718 / 12.0);
                f *= 1.0 + x + 0.5 * x * x;
            }
            const double dt = f / kDeskSoundRate;
            double s = 0.0;
            switch (v.wave) {
            case DeskSoundWave::Sine:
                s = std::sin(2.0 * kDeskSoundPi * phase);
                break;
            case DeskSoundWave::Square:
                s = phase < v.duty ? 1.0 : -1.0;
                s += deskSoundBlep(phase, dt);
                s -= deskSoundBlep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
                s *= 0.6;
                break;
            case DeskSoundWave::Triangle:
                s = 2.0 * std::fabs(2.0 * phase - 1.0) - 1.0;
                break;
            case DeskSoundWave::Saw:
                s = (2.0 * phase - 1.0 - deskSoundBlep(phase, dt)) * 0.6;
                break;
            case DeskSoundWave::Organ:
                s = (std::sin(2.0 * kDeskSoundPi * phase) + 0.5 * std::sin(4.0 * kDeskSoundPi * phase)
                     + 0.25 * std::sin(6.0 * kDeskSoundPi * phase)) / 1.75;
                break;
            }
            phase += dt;
            phase -= std::floor(phase);
            add(n0 + i, amp * std::max(env, 0.0) * s);
        }
    }

    // Filtered noise whose brightness (0 dull to 1 bright) moves from `bright` to `brightEnd`.
    void noise(double start, double length, double amp, double bright, double brightEnd = -1.0,
               double attack = 0.005)
    {
        if (brightEnd < 0.0)
            brightEnd = bright;
        const long n0 = std::lround(start * kDeskSoundRate);
        const long count = std::lround(length * kDeskSoundRate);
        double low = 0.0;
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kDeskSoundRate;
            const double x = t / length;
            const double a = bright + (brightEnd - bright) * x;
            low += a * a * (deskSoundNoise(m_noiseCounter++) - low);
            const double env = std::min(1.0, t / attack) * (1.0 - x) * std::sqrt(1.0 - x);
            add(n0 + i, amp * env * low * (1.0 + 1.5 * (1.0 - a)));
        }
    }

    void kick(double start, double amp)
    {
        const long n0 = std::lround(start * kDeskSoundRate);
        const long count = std::lround(0.3 * kDeskSoundRate);
        double phase = 0.0;
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kDeskSoundRate;
            phase += (48.0 + 110.0 * std::exp(-t / 0.035)) / kDeskSoundRate;
            const double body = std::sin(2.0 * kDeskSoundPi * phase) * std::exp(-t / 0.11);
            const double click = deskSoundNoise(m_noiseCounter++) * std::exp(-t / 0.003) * 0.3;
            add(n0 + i, amp * (body + click));
        }
    }

    void snare(double start, double amp)
    {
        const long n0 = std::lround(start * kDeskSoundRate);
        const long count = std::lround(0.2 * kDeskSoundRate);
        float previous = 0.0f;
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kDeskSoundRate;
            const float n = deskSoundNoise(m_noiseCounter++);
            const double rattle = (n - 0.6f * previous) * std::exp(-t / 0.05);
            previous = n;
            const double body = std::sin(2.0 * kDeskSoundPi * 190.0 * t) * std::exp(-t / 0.04) * 0.6;
            add(n0 + i, amp * (0.55 * rattle + body));
        }
    }

    void hat(double start, double amp, double length = 0.05)
    {
        const long n0 = std::lround(start * kDeskSoundRate);
        const long count = std::lround(length * kDeskSoundRate);
        float previous = 0.0f;
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kDeskSoundRate;
            const float n = deskSoundNoise(m_noiseCounter++);
            add(n0 + i, amp * 0.5 * (n - previous) * std::exp(-t / (length / 4.0)));
            previous = n;
        }
    }

    double seconds() const { return static_cast<double>(m_buf.size()) / kDeskSoundRate; }

    // Brings the loudest sample to a common level and fades both ends, so no file clicks.
    std::vector<float> finish()
    {
        float peak = 0.0f;
        for (float s : m_buf)
            peak = std::max(peak, std::fabs(s));
        const float gain = peak > 0.0f ? 0.85f / peak : 0.0f;
        const size_t fadeIn = kDeskSoundRate / 300, fadeOut = kDeskSoundRate / 25;
        for (size_t i = 0; i < m_buf.size(); ++i) {
            float g = gain;
            if (i < fadeIn)
                g *= static_cast<float>(i) / fadeIn;
            if (i + fadeOut > m_buf.size())
                g *= static_cast<float>(m_buf.size() - i) / fadeOut;
            m_buf[i] *= g;
        }
        return std::move(m_buf);
    }

private:
    static double level(const DeskSoundVoice& v, double t)
    {
        if (t < v.attack)
            return t / v.attack;
        return v.sustain + (1.0 - v.sustain) * std::exp(-(t - v.attack) / v.decay);
    }

    void add(long index, double value)
    {
        if (index >= 0 && static_cast<size_t>(index) < m_buf.size())
            m_buf[static_cast<size_t>(index)] += static_cast<float>(value);
    }

    std::vector<float> m_buf;
    std::uint32_t m_noiseCounter = 1;
};

// ---- The composer ----

// Each jingle's choices (key, chords, rhythms, melody steps) follow from its file name, so that
// every file is different and the same on every build.
class DeskSoundChooser {
public:
    explicit DeskSoundChooser(const QString& name)
    {
        for (char c : name.toUtf8()) {
            m_state ^= static_cast<unsigned char>(c);
            m_state *= 1099511628211ULL;
        }
    }
    int pick(int n)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t m_state = 14695981039346656037ULL;
};

enum class DeskSoundMood { Bright, Fanfare, Calm, Busy, Playful, Sad, Sombre, Tense, Mystery, Office, Lounge };

using DeskSoundMode = std::array<int, 7>;
constexpr DeskSoundMode kDeskSoundMajor{0, 2, 4, 5, 7, 9, 11};
constexpr DeskSoundMode kDeskSoundMinor{0, 2, 3, 5, 7, 8, 10};
constexpr DeskSoundMode kDeskSoundHarmonic{0, 2, 3, 5, 7, 8, 11};
constexpr DeskSoundMode kDeskSoundDorian{0, 2, 3, 5, 7, 9, 10};
constexpr DeskSoundMode kDeskSoundMixolydian{0, 2, 4, 5, 7, 9, 10};

enum class DeskSoundPad { None, Held, Stabs, Offbeats };

struct DeskSoundStyle {
    int tempo;
    DeskSoundMode mode;
    bool minor;
    DeskSoundVoice lead;
    int leadOctave;  // semitones above the tonic
    DeskSoundVoice bass;
    DeskSoundPad pad;
    DeskSoundWave padWave;
    int drums;    // 0 none, 1 a soft pulse, 2 a beat, 3 a busy beat
    int density;  // 0 long notes, 1 medium, 2 quick
};

DeskSoundVoice deskSoundVoice(DeskSoundWave wave, double attack, double decay, double sustain, double release,
                              double vibrato = 0.0, double duty = 0.5)
{
    DeskSoundVoice v;
    v.wave = wave;
    v.attack = attack;
    v.decay = decay;
    v.sustain = sustain;
    v.release = release;
    v.vibrato = vibrato;
    v.duty = duty;
    return v;
}

DeskSoundStyle deskSoundStyle(DeskSoundMood mood)
{
    using W = DeskSoundWave;
    const DeskSoundVoice bass = deskSoundVoice(W::Triangle, 0.01, 0.25, 0.5, 0.08);
    switch (mood) {
    case DeskSoundMood::Bright:
        return {132, kDeskSoundMajor, false, deskSoundVoice(W::Square, 0.005, 0.18, 0.45, 0.08, 0.0, 0.25), 12, bass,
                DeskSoundPad::Stabs, W::Triangle, 2, 1};
    case DeskSoundMood::Fanfare:
        return {112, kDeskSoundMajor, false, deskSoundVoice(W::Saw, 0.03, 0.3, 0.7, 0.1, 0.12), 12, bass,
                DeskSoundPad::Stabs, W::Saw, 2, 1};
    case DeskSoundMood::Calm:
        return {84, kDeskSoundMajor, false, deskSoundVoice(W::Sine, 0.03, 0.5, 0.5, 0.25, 0.15), 12,
                deskSoundVoice(W::Sine, 0.02, 0.6, 0.6, 0.2), DeskSoundPad::Held, W::Triangle, 1, 0};
    case DeskSoundMood::Busy:
        return {152, kDeskSoundMixolydian, false, deskSoundVoice(W::Square, 0.004, 0.08, 0.25, 0.05), 12,
                deskSoundVoice(W::Square, 0.004, 0.08, 0.3, 0.04, 0.0, 0.35), DeskSoundPad::Offbeats, W::Square, 3, 2};
    case DeskSoundMood::Playful:
        return {138, kDeskSoundMajor, false, deskSoundVoice(W::Triangle, 0.004, 0.1, 0.35, 0.06), 12 + 7, bass,
                DeskSoundPad::Offbeats, W::Square, 2, 2};
    case DeskSoundMood::Sad:
        return {68, kDeskSoundMinor, true, deskSoundVoice(W::Sine, 0.06, 0.6, 0.55, 0.35, 0.2), 12,
                deskSoundVoice(W::Sine, 0.05, 0.8, 0.6, 0.3), DeskSoundPad::Held, W::Triangle, 0, 0};
    case DeskSoundMood::Sombre:
        return {63, kDeskSoundHarmonic, true, deskSoundVoice(W::Organ, 0.08, 0.8, 0.6, 0.4, 0.1), 12,
                deskSoundVoice(W::Sine, 0.05, 1.0, 0.7, 0.4), DeskSoundPad::Held, W::Organ, 1, 0};
    case DeskSoundMood::Tense:
        return {112, kDeskSoundHarmonic, true, deskSoundVoice(W::Saw, 0.01, 0.2, 0.5, 0.08), 12,
                deskSoundVoice(W::Square, 0.004, 0.1, 0.35, 0.04, 0.0, 0.4), DeskSoundPad::Held, W::Triangle, 2, 1};
    case DeskSoundMood::Mystery:
        return {80, kDeskSoundHarmonic, true, deskSoundVoice(W::Triangle, 0.02, 0.4, 0.5, 0.3, 0.25), 12, bass,
                DeskSoundPad::Held, W::Organ, 0, 1};
    case DeskSoundMood::Office:
        return {104, kDeskSoundMajor, false, deskSoundVoice(W::Sine, 0.005, 0.25, 0.25, 0.15), 12, bass,
                DeskSoundPad::Stabs, W::Triangle, 1, 1};
    case DeskSoundMood::Lounge:
        return {100, kDeskSoundDorian, true, deskSoundVoice(W::Square, 0.01, 0.25, 0.4, 0.1, 0.1, 0.3), 12,
                deskSoundVoice(W::Saw, 0.01, 0.2, 0.5, 0.08), DeskSoundPad::Offbeats, W::Triangle, 2, 1};
    }
    return {};
}

// Rhythms of one bar in eighth notes.
using DeskSoundRhythm = std::vector<int>;
const std::vector<DeskSoundRhythm>& deskSoundRhythms(int density)
{
    static const std::vector<DeskSoundRhythm> slow{{4, 2, 2}, {2, 2, 4}, {3, 1, 4}, {2, 2, 2, 2}, {2, 1, 1, 4}, {6, 2}};
    static const std::vector<DeskSoundRhythm> medium{{2, 2, 2, 2}, {2, 1, 1, 2, 2}, {3, 1, 2, 2}, {2, 2, 4},
                                                     {1, 1, 2, 2, 2}, {4, 2, 2}, {2, 2, 1, 1, 2}, {3, 3, 2}};
    static const std::vector<DeskSoundRhythm> quick{{1, 1, 1, 1, 1, 1, 2}, {1, 1, 2, 1, 1, 2}, {1, 1, 1, 1, 2, 2},
                                                    {2, 1, 1, 1, 1, 2},    {1, 1, 1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 2}};
    return density == 0 ? slow : density == 1 ? medium : quick;
}

int deskSoundPitch(const DeskSoundStyle& s, int tonic, int degree)
{
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return tonic + 12 * octave + s.mode[static_cast<size_t>(degree - 7 * octave)];
}

bool deskSoundInChord(int degree, int chord)
{
    const int d = ((degree % 7) + 7) % 7;
    const int root = chord - 1;
    return d == root % 7 || d == (root + 2) % 7 || d == (root + 4) % 7;
}

// The chord tone nearest to a degree, upward or downward first as asked.
int deskSoundNearestChordTone(int degree, int chord, bool up)
{
    for (int k = 0; k < 4; ++k) {
        const int first = up ? degree + k : degree - k, second = up ? degree - k : degree + k;
        if (deskSoundInChord(first, chord))
            return first;
        if (deskSoundInChord(second, chord))
            return second;
    }
    return degree;
}

std::vector<int> deskSoundProgression(const DeskSoundStyle& s, DeskSoundChooser& choose, int bars)
{
    static const std::vector<std::array<int, 4>> major{{1, 6, 4, 5}, {1, 4, 5, 4}, {1, 5, 6, 4},
                                                       {1, 4, 6, 5}, {1, 2, 4, 5}, {1, 3, 4, 5}};
    static const std::vector<std::array<int, 4>> minor{{1, 6, 7, 5}, {1, 4, 6, 5}, {1, 6, 3, 7},
                                                       {1, 4, 7, 3}, {1, 7, 6, 5}, {1, 6, 4, 5}};
    const auto& list = s.minor ? minor : major;
    const std::array<int, 4> cycle = list[static_cast<size_t>(choose.pick(static_cast<int>(list.size())))];
    std::vector<int> chords;
    for (int b = 0; b < bars; ++b)
        chords.push_back(cycle[static_cast<size_t>(b % 4)]);
    chords.back() = 1;
    return chords;
}

struct DeskSoundMotif {
    DeskSoundRhythm rhythm;
    std::vector<int> steps;  // degrees from one note to the next
};

DeskSoundMotif deskSoundMakeMotif(const DeskSoundStyle& s, DeskSoundChooser& choose)
{
    const auto& rhythms = deskSoundRhythms(s.density);
    DeskSoundMotif m;
    m.rhythm = rhythms[static_cast<size_t>(choose.pick(static_cast<int>(rhythms.size())))];
    static const int steps[] = {1, -1, 2, -2, 1, -1, 3, 0, -3, 2};
    for (size_t i = 1; i < m.rhythm.size(); ++i)
        m.steps.push_back(steps[choose.pick(10)]);
    return m;
}

// Renders a jingle of the style: a melody on a chord progression, with bass, chords and drums.
std::vector<float> deskSoundCompose(DeskSoundMood mood, bool brief, const QString& name)
{
    const DeskSoundStyle s = deskSoundStyle(mood);
    DeskSoundChooser choose(name);
    const int tonic = 55 + choose.pick(9);  // G3 to D#4
    const double beat = 60.0 / s.tempo, eighth = beat / 2.0;
    // As many bars as fit in about seven seconds and a half, two at least.
    const int bars = std::clamp(static_cast<int>(7.5 / (4 * beat)) - (brief ? 1 : 0), 2, 4);
    const double tail = std::clamp(2.5 * beat, 0.8, 1.5);
    DeskSoundMix mix(bars * 4 * beat + tail);

    const std::vector<int> chords = deskSoundProgression(s, choose, bars);
    const DeskSoundMotif a = deskSoundMakeMotif(s, choose), b = deskSoundMakeMotif(s, choose);

    int degree = choose.pick(2) == 0 ? 2 : 4;
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        const int chord = chords[static_cast<size_t>(bar)];
        const bool last = bar == bars - 1;

        // The melody: motif A, its echo on the next chord, motif B, and a cadence on the tonic.
        const DeskSoundMotif& m = (bar / 2) % 2 == 0 ? a : b;
        DeskSoundRhythm rhythm = last ? DeskSoundRhythm{2, 2, 4} : m.rhythm;
        degree = deskSoundNearestChordTone(degree, chord, bar % 2 == 0);
        double t = t0;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            if (i > 0) {
                int step = last ? (degree > 7 ? -1 : 1) : m.steps[i - 1];
                if (bar % 2 == 1 && i + 1 == rhythm.size())
                    step = -step;  // the echo answers the motif's last move
                degree += step;
                if (degree < -1 || degree > 10)
                    degree -= 2 * step;
            }
            if (last && i + 1 == rhythm.size())
                degree = degree > 3 ? 7 : 0;
            const double length = rhythm[i] * eighth;
            const double gate = last && i + 1 == rhythm.size() ? length + tail * 0.5 : length * 0.85;
            mix.tone(t, gate, deskSoundMidiHz(deskSoundPitch(s, tonic + s.leadOctave, degree)), 0.32, s.lead);
            // A fanfare's brass plays the tune in thirds.
            if (mood == DeskSoundMood::Fanfare)
                mix.tone(t, gate, deskSoundMidiHz(deskSoundPitch(s, tonic + s.leadOctave, degree - 2)), 0.2, s.lead);
            t += length;
        }

        // The bass: the chord's root, held, walking to the fifth or running in eighths.
        const int root = deskSoundPitch(s, tonic - 12, chord - 1);
        if (s.density == 0 || last) {
            mix.tone(t0, last ? 4 * beat + tail * 0.5 : 4 * beat * 0.95, deskSoundMidiHz(root), 0.35, s.bass);
        } else if (s.density == 1) {
            mix.tone(t0, 1.8 * beat, deskSoundMidiHz(root), 0.35, s.bass);
            mix.tone(t0 + 2 * beat, 1.8 * beat, deskSoundMidiHz(root + 7), 0.3, s.bass);
        } else {
            for (int e = 0; e < 8; ++e)
                mix.tone(t0 + e * eighth, eighth * 0.7, deskSoundMidiHz(root + (e % 2 == 1 ? 12 : 0)), 0.28, s.bass);
        }

        // The chords under the melody.
        const DeskSoundVoice padVoice = deskSoundVoice(s.padWave, 0.02, 0.3, 0.5, 0.2, 0.0, 0.5);
        const std::array<int, 3> tones{deskSoundPitch(s, tonic, chord - 1), deskSoundPitch(s, tonic, chord + 1),
                                       deskSoundPitch(s, tonic, chord + 3)};
        for (int tone : tones) {
            const double hz = deskSoundMidiHz(tone);
            if (s.pad == DeskSoundPad::Held || last) {
                DeskSoundVoice held = padVoice;
                held.attack = 0.15;
                held.sustain = 0.8;
                mix.tone(t0, last ? 4 * beat + tail * 0.4 : 4 * beat * 0.98, hz, 0.09, held);
            } else if (s.pad == DeskSoundPad::Stabs) {
                for (int k : {1, 3})
                    mix.tone(t0 + k * beat, beat * 0.35, hz, 0.09, padVoice);
            } else if (s.pad == DeskSoundPad::Offbeats) {
                for (int k = 0; k < 4; ++k)
                    mix.tone(t0 + k * beat + eighth, eighth * 0.5, hz, 0.07, padVoice);
            }
        }

        // The drums.
        if (last) {
            if (s.drums > 0)
                mix.kick(t0, 0.5);
            if (s.drums > 1)
                mix.hat(t0, 0.25, 0.5);
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const double bt = t0 + k * beat;
            if (s.drums == 1 && k % 2 == 0)
                mix.kick(bt, 0.35);
            if (s.drums >= 2) {
                if (k % 2 == 0)
                    mix.kick(bt, 0.55);
                else
                    mix.snare(bt, 0.4);
                mix.hat(bt + eighth, 0.18);
            }
            if (s.drums >= 3) {
                mix.hat(bt, 0.12);
                if (k == 2)
                    mix.kick(bt + eighth, 0.4);
            }
        }
    }
    return mix.finish();
}

// ---- The sound effects ----

using DeskSoundW = DeskSoundWave;

std::vector<float> deskSoundBoing()
{
    DeskSoundMix mix(1.1);
    DeskSoundVoice v = deskSoundVoice(DeskSoundW::Triangle, 0.005, 0.35, 0.0, 0.1, 3.0);
    v.vibratoRate = 13.0;
    mix.tone(0.0, 0.9, 150.0, 0.8, v, 230.0);
    mix.tone(0.0, 0.06, 90.0, 0.4, deskSoundVoice(DeskSoundW::Sine, 0.002, 0.05, 0.0, 0.02), 220.0);
    return mix.finish();
}

std::vector<float> deskSoundPage()
{
    DeskSoundMix mix(0.55);
    mix.noise(0.0, 0.32, 0.8, 0.35, 0.75, 0.06);
    mix.noise(0.18, 0.3, 0.5, 0.8, 0.4, 0.01);
    return mix.finish();
}

std::vector<float> deskSoundFax()
{
    DeskSoundMix mix(3.0);
    const DeskSoundVoice beep = deskSoundVoice(DeskSoundW::Sine, 0.01, 1.0, 1.0, 0.02);
    mix.tone(0.0, 0.45, 1100.0, 0.4, beep);
    mix.tone(0.8, 0.45, 1100.0, 0.4, beep);
    mix.tone(1.4, 0.6, 2100.0, 0.3, beep);
    for (int k = 0; k < 14; ++k)
        mix.tone(2.05 + k * 0.06, 0.05, k % 2 == 0 ? 1650.0 : 1850.0, 0.3, deskSoundVoice(DeskSoundW::Square, 0.002, 1.0, 1.0, 0.005));
    mix.noise(2.05, 0.85, 0.15, 0.9);
    return mix.finish();
}

std::vector<float> deskSoundPolice()
{
    DeskSoundMix mix(3.0);
    const DeskSoundVoice siren = deskSoundVoice(DeskSoundW::Square, 0.02, 1.0, 1.0, 0.05, 0.0, 0.45);
    for (int k = 0; k < 6; ++k)
        mix.tone(k * 0.45, 0.42, k % 2 == 0 ? 740.0 : 988.0, 0.45, siren);
    return mix.finish();
}

std::vector<float> deskSoundFire()
{
    DeskSoundMix mix(2.2);
    DeskSoundChooser choose(QStringLiteral("crepitement"));
    mix.noise(0.0, 2.1, 0.35, 0.12, 0.2, 0.3);
    for (int k = 0; k < 26; ++k)
        mix.noise(0.05 + 0.075 * k + 0.01 * choose.pick(5), 0.02 + 0.01 * choose.pick(3), 0.7, 0.9);
    const DeskSoundVoice rise = deskSoundVoice(DeskSoundW::Saw, 0.05, 1.0, 1.0, 0.3);
    mix.tone(0.2, 1.5, 220.0, 0.25, rise, 660.0);
    return mix.finish();
}

std::vector<float> deskSoundCold()
{
    DeskSoundMix mix(1.8);
    mix.noise(0.0, 1.7, 0.35, 0.55, 0.25, 0.4);
    DeskSoundVoice v = deskSoundVoice(DeskSoundW::Sine, 0.05, 1.0, 1.0, 0.3, 0.6);
    v.vibratoRate = 9.0;
    mix.tone(0.1, 1.2, 1760.0, 0.35, v, 880.0);
    return mix.finish();
}

std::vector<float> deskSoundPlayerCold()
{
    DeskSoundMix mix(1.7);
    const DeskSoundVoice bell = deskSoundVoice(DeskSoundW::Triangle, 0.002, 0.25, 0.0, 0.1);
    const int notes[] = {88, 84, 81, 76, 72};
    for (int k = 0; k < 5; ++k)
        mix.tone(k * 0.18, 0.5, deskSoundMidiHz(notes[k]), 0.35, bell);
    mix.noise(0.0, 1.6, 0.2, 0.45, 0.2, 0.3);
    return mix.finish();
}

std::vector<float> deskSoundReallyHot()
{
    DeskSoundMix mix(1.6);
    const DeskSoundVoice up = deskSoundVoice(DeskSoundW::Square, 0.003, 0.1, 0.4, 0.05, 0.0, 0.25);
    const int notes[] = {60, 64, 67, 72, 76, 79, 84};
    for (int k = 0; k < 7; ++k)
        mix.tone(k * 0.08, k == 6 ? 0.7 : 0.07, deskSoundMidiHz(notes[k]), 0.35, up);
    mix.noise(0.3, 1.2, 0.3, 0.95, 0.7, 0.2);
    return mix.finish();
}

std::vector<float> deskSoundMoustache()
{
    DeskSoundMix mix(1.3);
    const DeskSoundVoice whistle = deskSoundVoice(DeskSoundW::Sine, 0.03, 1.0, 1.0, 0.08, 0.3);
    mix.tone(0.0, 0.45, 520.0, 0.6, whistle, 1250.0);
    mix.tone(0.5, 0.6, 1250.0, 0.6, whistle, 600.0);
    return mix.finish();
}

std::vector<float> deskSoundEightBall()
{
    DeskSoundMix mix(2.6);
    for (int k = 0; k < 7; ++k)
        mix.noise(k * 0.09, 0.06, 0.5, 0.5 + 0.05 * (k % 3));
    const DeskSoundVoice bell = deskSoundVoice(DeskSoundW::Triangle, 0.003, 0.5, 0.1, 0.6, 0.15);
    const int chord[] = {69, 72, 76, 79, 83};
    for (int k = 0; k < 5; ++k)
        mix.tone(0.75 + k * 0.12, 1.0, deskSoundMidiHz(chord[k]), 0.22, bell);
    return mix.finish();
}

std::vector<float> deskSoundGoodAnswer()
{
    DeskSoundMix mix(1.1);
    const DeskSoundVoice bell = deskSoundVoice(DeskSoundW::Sine, 0.002, 0.3, 0.1, 0.3);
    mix.tone(0.0, 0.15, deskSoundMidiHz(84), 0.5, bell);
    mix.tone(0.12, 0.6, deskSoundMidiHz(91), 0.5, bell);
    mix.tone(0.12, 0.6, deskSoundMidiHz(88), 0.25, deskSoundVoice(DeskSoundW::Triangle, 0.002, 0.3, 0.1, 0.3));
    return mix.finish();
}

std::vector<float> deskSoundWrongAnswer()
{
    DeskSoundMix mix(1.1);
    const DeskSoundVoice buzz = deskSoundVoice(DeskSoundW::Saw, 0.005, 0.4, 0.7, 0.08);
    mix.tone(0.0, 0.25, deskSoundMidiHz(50), 0.45, buzz);
    mix.tone(0.0, 0.25, deskSoundMidiHz(50.3), 0.3, buzz);
    mix.tone(0.3, 0.55, deskSoundMidiHz(45), 0.45, buzz, deskSoundMidiHz(43));
    mix.tone(0.3, 0.55, deskSoundMidiHz(45.3), 0.3, buzz, deskSoundMidiHz(43.3));
    return mix.finish();
}

std::vector<float> deskSoundAnswerShown()
{
    DeskSoundMix mix(1.4);
    const DeskSoundVoice chime = deskSoundVoice(DeskSoundW::Triangle, 0.003, 0.3, 0.2, 0.3);
    const int notes[] = {72, 76, 79, 83, 86};
    for (int k = 0; k < 5; ++k)
        mix.tone(k * 0.09, k == 4 ? 0.6 : 0.15, deskSoundMidiHz(notes[k]), 0.35, chime);
    return mix.finish();
}

std::vector<float> deskSoundHey()
{
    DeskSoundMix mix(2.4);
    mix.noise(0.0, 2.3, 0.5, 0.3, 0.35, 0.5);
    const DeskSoundVoice brass = deskSoundVoice(DeskSoundW::Saw, 0.02, 0.15, 0.5, 0.1);
    for (double t : {0.35, 1.0})
        for (int n : {60, 64, 67, 72})
            mix.tone(t, 0.22, deskSoundMidiHz(n), 0.2, brass);
    mix.kick(0.35, 0.6);
    mix.kick(1.0, 0.6);
    return mix.finish();
}

std::vector<float> deskSoundPlane()
{
    DeskSoundMix mix(2.8);
    mix.noise(0.0, 2.7, 0.7, 0.2, 0.8, 1.2);
    mix.tone(0.0, 2.3, 110.0, 0.25, deskSoundVoice(DeskSoundW::Saw, 0.8, 1.0, 1.0, 0.4), 190.0);
    return mix.finish();
}

std::vector<float> deskSoundTrain()
{
    DeskSoundMix mix(3.2);
    double t = 0.0, gap = 0.3;
    while (t < 2.9) {
        mix.noise(t, 0.12, 0.45, 0.4);
        t += gap;
        gap = std::max(0.14, gap * 0.9);
    }
    const DeskSoundVoice whistle = deskSoundVoice(DeskSoundW::Sine, 0.05, 1.0, 1.0, 0.2, 0.2);
    for (double hz : {660.0, 830.0, 990.0}) {
        mix.tone(1.3, 0.4, hz, 0.3, whistle);
        mix.tone(1.8, 0.8, hz, 0.3, whistle);
    }
    return mix.finish();
}

std::vector<float> deskSoundBus()
{
    DeskSoundMix mix(2.6);
    DeskSoundVoice engine = deskSoundVoice(DeskSoundW::Saw, 0.2, 1.0, 1.0, 0.4, 0.4);
    engine.vibratoRate = 18.0;
    mix.tone(0.0, 2.1, 55.0, 0.35, engine, 70.0);
    const DeskSoundVoice horn = deskSoundVoice(DeskSoundW::Square, 0.01, 1.0, 1.0, 0.05, 0.0, 0.4);
    for (double t : {0.5, 0.9})
        for (double hz : {330.0, 415.0})
            mix.tone(t, t < 0.8 ? 0.25 : 0.5, hz, 0.25, horn);
    return mix.finish();
}

// ---- The set ----

struct DeskSoundEntry {
    QString path;
    std::function<std::vector<float>()> render;
};

std::vector<DeskSoundEntry> deskSoundBuildTable()
{
    std::vector<DeskSoundEntry> t;
    using M = DeskSoundMood;
    struct Jingle {
        const char* file;
        DeskSoundMood mood;
        bool brief;  // an event's sting: a bar shorter
    };
    // The music of the screens, by the mood of what each one shows.
    static const Jingle jingles[] = {
        {"Abilities", M::Office, false}, {"About", M::Calm, false}, {"AgentsLibres", M::Busy, false},
        {"AllStarSelect", M::Fanfare, false}, {"AnalyseEquipe", M::Office, false}, {"AnalyseMatch", M::Tense, false},
        {"AttribDG", M::Mystery, false}, {"BadEvent", M::Sad, true}, {"BadThing", M::Sad, true},
        {"Blessés", M::Sad, false}, {"ChampMonde", M::Fanfare, false}, {"ChoixEquipe", M::Bright, false},
        {"Coach", M::Office, false}, {"CoinChaud", M::Bright, false}, {"CoinDG", M::Lounge, false},
        {"Contrats", M::Office, false}, {"Cover", M::Fanfare, true}, {"Depart", M::Bright, false},
        {"Determine", M::Tense, false}, {"Divers1", M::Lounge, false}, {"Divers2", M::Office, false},
        {"DraftStart", M::Fanfare, false}, {"EditLines", M::Lounge, false}, {"Event", M::Office, true},
        {"FASign", M::Busy, false}, {"Finances", M::Office, false}, {"Finito", M::Sad, false},
        {"Fired", M::Sombre, false}, {"Gardiens", M::Office, false}, {"GoodEvent", M::Bright, true},
        {"Graphiques", M::Calm, false}, {"HappyEvent", M::Fanfare, true}, {"HistoriqueRep", M::Calm, false},
        {"HonneursInd", M::Fanfare, false}, {"Infos", M::Calm, false}, {"Journal1", M::Office, false},
        {"Journal2", M::Lounge, false}, {"Journal3", M::Bright, false}, {"JournalFaith", M::Calm, false},
        {"JournalImpossible", M::Tense, false}, {"Load", M::Bright, false}, {"LoseArbit", M::Sad, true},
        {"LowRider", M::Lounge, false}, {"Mineurs", M::Office, false}, {"Mort", M::Sombre, false},
        {"Mortality", M::Sombre, false}, {"PreparRep", M::Busy, false}, {"President", M::Tense, false},
        {"Quiz", M::Playful, false}, {"Rechercher", M::Mystery, false}, {"Repechage", M::Fanfare, false},
        {"Responsabilites", M::Office, false}, {"Retraite", M::Calm, false}, {"ReturnInjury", M::Bright, true},
        {"ReturnScout", M::Office, true}, {"Rookie", M::Playful, false}, {"SecondChance", M::Calm, false},
        {"SignProspects", M::Bright, false}, {"Suspension", M::Tense, false}, {"Tarrock", M::Mystery, false},
        {"Trade", M::Busy, false}, {"TradeOffer", M::Busy, true}, {"Trophees", M::Fanfare, false},
        {"Voyage", M::Bright, false}, {"WinArbit", M::Bright, true}, {"WorldJunior", M::Fanfare, false},
        {"Intro", M::Fanfare, false}, {"Nominees", M::Mystery, false}, {"Anim", M::Playful, false},
        {"Match/Hurting", M::Sad, false},
    };
    for (const Jingle& j : jingles) {
        const QString file = QString::fromUtf8(j.file);
        const DeskSoundMood mood = j.mood;
        const bool brief = j.brief;
        t.push_back({QStringLiteral("Musique/%1.mp3").arg(file), [file, mood, brief] { return deskSoundCompose(mood, brief, file); }});
    }
    // The short effects.
    const std::pair<const char*, std::vector<float> (*)()> effects[] = {
        {"Musique/Boing.mp3", deskSoundBoing},
        {"Musique/Page.wav", deskSoundPage},
        {"Musique/Fax.mp3", deskSoundFax},
        {"Musique/Police.mp3", deskSoundPolice},
        {"Musique/Fire.mp3", deskSoundFire},
        {"Musique/Cold.mp3", deskSoundCold},
        {"Musique/PlayerCold.mp3", deskSoundPlayerCold},
        {"Musique/ReallyHot.mp3", deskSoundReallyHot},
        {"Musique/Moustache.mp3", deskSoundMoustache},
        {"Musique/8Ball.mp3", deskSoundEightBall},
        {"Musique/GoodAnswer.mp3", deskSoundGoodAnswer},
        {"Musique/WrongAnswer.mp3", deskSoundWrongAnswer},
        {"Musique/AnswerShown.mp3", deskSoundAnswerShown},
        {"Musique/Hey.mp3", deskSoundHey},
        {"Musique/Voyage/Avion.mp3", deskSoundPlane},
        {"Musique/Voyage/Train.mp3", deskSoundTrain},
        {"Musique/Voyage/Autobus.mp3", deskSoundBus},
    };
    for (const auto& [path, render] : effects)
        t.push_back({QString::fromUtf8(path), render});
    return t;
}

const std::vector<DeskSoundEntry>& deskSoundTable()
{
    static const std::vector<DeskSoundEntry> table = deskSoundBuildTable();
    return table;
}

// A library loaded with the GUI can leave the upper halves of the vector registers dirty; every
// scalar SSE instruction then pays for a merge and the synthesis runs several times slower.
void deskSoundCleanVectorUnit()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

void deskSoundPutLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QStringList DeskSoundPaths()
{
    QStringList paths;
    for (const DeskSoundEntry& e : deskSoundTable())
        paths << e.path;
    return paths;
}

int DeskSoundRate()
{
    return kDeskSoundRate;
}

std::vector<float> DeskSoundSamples(const QString& path)
{
    for (const DeskSoundEntry& e : deskSoundTable()) {
        if (e.path == path) {
            deskSoundCleanVectorUnit();
            return e.render();
        }
    }
    return {};
}

QByteArray DeskSoundWav(const std::vector<float>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF");
    deskSoundPutLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    deskSoundPutLe(out, 16, 4);
    deskSoundPutLe(out, 1, 2);  // PCM
    deskSoundPutLe(out, 1, 2);  // mono
    deskSoundPutLe(out, kDeskSoundRate, 4);
    deskSoundPutLe(out, kDeskSoundRate * 2, 4);
    deskSoundPutLe(out, 2, 2);
    deskSoundPutLe(out, 16, 2);
    out.append("data");
    deskSoundPutLe(out, dataBytes, 4);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        deskSoundPutLe(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    return out;
}

int InstallDeskSounds(const QString& appFolder, QList<ShippedFileMissing>* missing)
{
    return InstallShippedFiles(QStringLiteral(":/sound/"), appFolder, missing);
}
