// Progress of the request being converted, for a meter that the entry may attach (on a terminal).
// Without a meter every report is one test of a null pointer.
#pragma once

struct progress_counts {
    int items = 0, items_all = 0;      // output items looked up, of the request's nps
    int spectra = 0, spectra_all = 0;  // spectrum columns computed, of all the request asks for
    long long rows = 0;                // table rows written, all tables of the request
};

class progress_meter {
public:
    virtual ~progress_meter() = default;
    // A request starts: the time it has run is counted from here.
    virtual void begin() = 0;
    // The counts changed; the meter decides whether and when to draw them.
    virtual void show(const progress_counts& c) = 0;
    // The request ended: whatever the meter drew goes.
    virtual void end() = 0;
};

struct progress {
    progress_meter* meter = nullptr;
    progress_counts counts;

    void begin() {
        counts = progress_counts{};
        if (meter) meter->begin();
    }
    void end() {
        if (meter) meter->end();
    }
    void items(int done, int all) {
        if (!meter) return;
        counts.items = done;
        counts.items_all = all;
        meter->show(counts);
    }
    // Columns of the request's spectra: `all` is added to the total once, `done` as columns finish.
    void spectra_planned(int all) {
        if (!meter) return;
        counts.spectra_all += all;
        meter->show(counts);
    }
    void spectra_done(int done) {
        if (!meter) return;
        counts.spectra += done;
        meter->show(counts);
    }
    void rows(int written) {
        if (!meter) return;
        counts.rows += written;
        meter->show(counts);
    }
};

// Ends the request's progress however the request leaves.
class request_progress {
public:
    explicit request_progress(progress& p) : p_(p) { p_.begin(); }
    request_progress(const request_progress&) = delete;
    request_progress& operator=(const request_progress&) = delete;
    ~request_progress() { p_.end(); }

private:
    progress& p_;
};
