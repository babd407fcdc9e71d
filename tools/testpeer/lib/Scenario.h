// A scenario: the servers the peer plays and what each does, one step a line.
//
//   var NAME VALUE              a value for ${NAME} (server times, ...)
//   listen NAME [key=ENTRY] [clear=ID,ID...]
//                               a listener on 127.0.0.1 with an ephemeral port,
//                               ${NAME_port}; bodies scrambled with the key
//                               built from the settings entry, except clear ids
//   pings NAME REQ ANS [FIELDS] answer every frame REQ on NAME with frame ANS
//   answer NAME REQ ANS [FIELDS] the same, for a request the client sends by
//                               itself at a time the steps cannot know
//   answerif NAME REQ MATCH ANS [FIELDS]
//                               the same, only for a REQ whose body is the
//                               one field MATCH (a table download by type)
//   on NAME                     the following steps act on NAME's connection
//   accept [ID]                 take the client's connection, then send frame
//                               ID with an empty body (the accept notification)
//   send ID [FIELDS]            one frame
//   frame SIZE ID [FIELDS]      a frame whose size field says SIZE, whatever
//                               its body (oversized, undersized frames)
//   raw HEX                     bytes as they are
//   expect ID [FIELDS | any]    wait for frame ID; with fields its body must
//                               equal them
//   closed                      wait until the connection is closed (by the
//                               client, or by a closemid or close before)
//   split on|off                write byte by byte (one byte a pump)
//   glue N                      the next N frames leave in one write
//   silent on|off               stop answering pings
//   closemid ID [FIELDS]        write half of the frame, then close
//   close                       close the connection
// FIELDS are TYPE:VALUE tokens (Values.h); '#' starts a comment.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/testpeer/lib/Values.h"

namespace testpeer {

struct Listener {
    std::string name;
    std::string keyEntry;
    std::set<int> clear;
};

struct PingRule {
    std::string conn;
    int request = 0;
    int answer = 0;
    std::vector<std::string> fields;
    // Empty: every request of the id; else only a body equal to this.
    std::vector<std::string> match;
};

struct Step {
    enum class Kind { Accept, Send, Frame, Raw, Expect, Closed, Split, Glue, Silent, CloseMid, Close };
    Kind kind = Kind::Send;
    int line = 0;
    std::string conn;
    int id = -1;
    int size = 0;
    int count = 0;
    bool on = false;
    bool anyBody = true;
    std::vector<std::string> fields;
    std::string text;
};

struct Scenario {
    std::vector<Listener> listeners;
    std::vector<PingRule> pings;
    std::vector<Step> steps;
    Vars vars;
};

bool parseScenario(const std::string& text, Scenario& out, std::string& err);

}  // namespace testpeer
