; Talvero's verifying talkers: loaded at $0000 by the bootstrap ROM (256 bytes, their own
; frame and stack included), they answer one command at a time at 9600 baud or at the
; speed the host writes in. Assembled four times: for the on-chip EEPROM and CONFIG, and
; with EXTERNAL=1 for a byte-wide EEPROM on the expanded bus (the MCU enters expanded mode
; at start), its write frames either buffered or, with STREAM=1, streamed, or, with
; CHUNKED=1 as well, taken in chunks.
;
; The streamed talker is for a line fast enough that its characters come closer together
; than the device's byte-load time (125000 baud: 80 us against 150): a write's cells go
; from the SCI straight into the device's page, so a frame may carry a whole page with no
; buffer. Its header then carries a CRC of its own, checked before any cell is touched,
; and the data none: the answer's CRC goes on from the cells' as the line brought them,
; and the comparison after writing tells what the device made of them. Its CRC is worked
; a byte at a time (about 70 E cycles, against 160 a character at 125000 baud), so that
; it keeps up with bytes sent back to back.
;
; The chunked talker is for 9600 baud, where a character (1.04 ms) is longer than the
; byte-load time: a write frame of the streamed kind carries up to 256 cells, which come
; into a buffer in chunks of up to 16; each chunk goes into the device as one page load
; (from its last cell down) while the next comes in. 14 characters (16.7 ms for a whole
; chunk; an answer and the next command) outlast the device's write cycle, and the host
; keeps to devices for which they do, so the talker polls nothing. Its answer to a write
; comes once the last chunk is loaded, its address past the frame's cells and its count 0.
;
; The host writes the run's write window into the image before the download, where the
; ROM's echo checks it: the talker writes no cell outside it.
;
; Command:  code, sequence, address high, address low, count, [count data bytes for a
;           write], CRC high, CRC low. Streamed: the CRC comes before the data.
; Answer:   the command's code, its sequence, address and count, the count cells from the
;           address (after writing, for a write), CRC high, CRC low; or NAK alone when a
;           whole frame came with a bad CRC, a bad code or count, or a cell outside the
;           window (the cells before it written). A byte the SCI flags (overrun, noise,
;           framing) is taken as it is and left to the CRC; a frame of $00 alone, what a
;           line at the wrong speed brings, is refused before it counts as good.
;           With the sequence's bit 7 set the answer leaves the cells out (a hash): its
;           CRC is still taken over them as if they had been sent, so that the host, which
;           knows what they should hold, learns from 7 bytes whether they do, whatever
;           their number.
; The CRC is CRC-16/XMODEM (polynomial $1021, from 0) over every byte before it; the
; command's leaves it at 0, from which the answer's goes on. A frame broken by a silence
; of 16 ms (timed on TCNT) is forgotten: the host resynchronises by keeping silent, never
; by sending filler.
;
;   "R"  read count cells (0: 256).
;   $02  program count cells (1 to BLOCK; streamed, up to a page; chunked, 0: 256) from
;        the address.
;        On-chip: a 10 ms programming pulse each (bits from 1 to 0 only), the code being
;        PPROG's value. External: the unlock sequence, the cells loaded as one page (the
;        host keeps a frame inside one of the device's pages), then data polling on the
;        last until it shows its byte or the window's limit passes (the answer's cells, or
;        the hashes, then tell); for a device without page mode, the same for each cell.
;   $16  (on-chip) erase count cells, one byte erase each, the data being $FF.
; The host sends only the cells that must change (streamed or chunked, with those between
; them in a page).
;
; Memory: the start-up (run once: 27 bytes on-chip, 29 external) at $0000 under the frame
; (5 + BLOCK data + 2: 16 on-chip, 17 external, none streamed) and the stack (5: a call, a
; call, A saved); the rest of the window after it (2 bytes streamed; on-chip and buffered,
; its end, and CONFIG's address, are the operands of the write loop's compares); the code
; in the rest, to $FF (two bytes left on-chip, none in the buffered external talker, two in
; the streamed one). The CRC, the timing
; cells, the window's first cell and the device's parameters live in the timer's
; output-compare registers; the streamed talker keeps its CRC in the start-up's last bytes,
; free once it has run. The chunked talker's start-up (19 bytes) lies under the header
; (7 with its CRC), the chunk's buffer (16) and the stack (6), and its window lies in its
; code, as the operands of its compares: three bytes left. Registers are reached through
; X = $1000.

        .equ    TCNT, 0x0e              ; its high byte counts 128 us at E = 2 MHz
        .equ    BAUD, 0x2b
        .equ    SCSR, 0x2e
        .equ    SCDR, 0x2f
        .equ    HPRIO, 0x3c
        .equ    BPROT, 0x35
        .equ    PPROG, 0x3b
        .equ    TDRE, 0x80
        .equ    RDRF, 0x20
        .equ    NAK, 0x1f
        .equ    PROGRAM, 0x02           ; EELAT
        .equ    ERASE, 0x16             ; BYTE, ERASE, EELAT
.if EXTERNAL
  .if CHUNKED
        .equ    BLOCK, 16               ; cells a chunk holds
  .elseif STREAM
        .equ    BLOCK, 0                ; the cells go straight into the device
  .else
        .equ    BLOCK, 17               ; data bytes a frame may carry
  .endif
.else
        .equ    BLOCK, 16
.endif
; Working cells in the timer's output-compare registers, plain storage while no compare
; drives a pin or asks for an interrupt (as after reset): RAM is left for the frame. On
; the 811E2 and the F1, TOC5 is TI4/O5, a compare while PACTL's I4/O5 stays 0 (reset).
        .equ    CRC, 0x16               ; TOC1
        .equ    SINCE, 0x18             ; TOC2's high byte
        .equ    LEFT, SINCE             ; the write loop's, when nothing is received
        .equ    WSTART, 0x1a            ; TOC3: the window's first cell
        .equ    POLL, 0x1e              ; TOC5's high byte: the data-polling limit
        .equ    FALLBK, 0x1f            ; TOC5's low byte: silences before 9600 baud
        .equ    CRCX, 0x1c              ; TOC4's high byte: the CRC's working byte
; The CRC is worked a byte at a time (about 70 E cycles, against 160 a character at 125000
; baud), but bit by bit in the buffered external talker, which has no room for more: above
; 62500 baud the host sends it a frame in bursts it keeps up with. The streamed talker
; keeps it in the direct page, a cycle faster than the registers, where the others have no
; room.
.if EXTERNAL && (STREAM == 0)
        .equ    FASTCRC, 0
.else
        .equ    FASTCRC, 1
.endif
.if CHUNKED
        .equ    CRCRAM, 0
.else
        .equ    CRCRAM, STREAM
.endif
; The CRC's bytes, and its working byte, as an operand of `insn`.
.macro  crc insn, offset=0
.if CRCRAM
        \insn   *crcram+\offset
.else
        \insn   CRC+\offset,x
.endif
.endm
.macro  crcwork insn
.if CRCRAM
        \insn   *crcx
.else
        \insn   CRCX,x
.endif
.endm
        .equ    PULSE_LOOPS, 2860       ; 7 cycles a pass: 20 020 cycles, 10.01 ms
        .equ    SETTLE_LOOPS, 4200      ; 6 cycles a pass: 12.6 ms, a character and a half

        .text
        .globl  _start
; The start-up runs once, where the frame and the stack will be.
_start:
init:   ldx     #SETTLE_LOOPS           ; the ROM's last echo leaves at 1200 baud, and
settle: dex                             ; half a character's time more
        bne     settle
        ldx     #0x1000
; The values the host writes in before the download, taken into their cells.
.if EXTERNAL
        ldaa    #0x60                   ; SMOD and MDA: special test, ROM out of the map
        staa    HPRIO,x
  .if CHUNKED == 0
        .byte   0xcc                    ; ldd #
poll:   .byte   0                       ; data-polling limit, in TCNT high-byte steps
fallbk: .byte   0                       ; silences before the talker is back at 9600 baud
        std     POLL,x
  .endif
.else
        .byte   0xcc                    ; ldd #
bprot:  .byte   0x1f                    ; BPROT for the run: its blocks open
fallbk: .byte   0
        staa    BPROT,x
        stab    FALLBK,x
.endif
.if CHUNKED == 0
        .byte   0xcc                    ; ldd #: nothing is writable until it is set
wstart: .word   0xffff
        std     WSTART,x
.endif
        .byte   0x86                    ; ldaa #: the talker's speed, set by the host
speed:  .byte   0x30                    ; (9600 baud at E = 2 MHz)
        staa    BAUD,x
        bra     main
init_end:
.if CHUNKED || (STREAM == 0)
        .skip   stack_top + 1 - (init_end - init)
.endif
.if STREAM && (CHUNKED == 0)
; The rest of the window, written here by the host.
wend:   .word   0x0000
.endif

; The frame and the stack, over the start-up.
        .equ    code, 0
        .equ    sequence, code + 1
        .equ    addr, code + 2
        .equ    count, code + 4
        .equ    stack_room, 5
.if CHUNKED == 0
        .equ    buffer, code + 5
.endif
.if CHUNKED
; The header's CRC, where the header's reading leaves Y: the buffer; then the stack.
        .equ    scratch, code + 5
        .equ    buffer, code + 7
        .equ    stack_top, buffer + BLOCK + stack_room
.elseif STREAM
        .equ    scratch, code + 5       ; the header's CRC, free once it is checked
        .equ    stack_top, code + 7 + stack_room - 1
; The CRC and its working byte, after the stack where the start-up was: the direct page
; is a cycle faster than the registers.
        .equ    crcram, stack_top + 1
        .equ    crcx, crcram + 2
.else
        .equ    scratch, buffer + BLOCK ; free once a frame is checked
        .equ    stack_top, buffer + BLOCK + 2 + stack_room - 1  ; after the frame's CRC
.endif
; Adds B to the CRC, steps Y on and counts A down (Z set at 0); X back on the registers.
crcstep: psha
        crc     eorb
        tba
.if FASTCRC
; A byte at a time: with x the high byte and B, then x ^ x >> 4, the CRC becomes
; (low byte ^ x << 4 ^ x >> 3, x << 5 ^ x).
        lsra
        lsra
        lsra
        lsra
        crcwork stab
        crcwork eora
        crcwork staa
        ldab    #16
        mul                             ; x << 4
        crc     stab                    ; its low byte, kept where the high byte was
        lsld                            ; x << 5
        crcwork eorb
        crc     eora, 1
        crc     eora
.else
        crc     ldab, 1
        ldx     #8
cbit:   lsld
        bcc     cnext
        eora    #0x10
        eorb    #0x21
cnext:  dex
        bne     cbit
        ldx     #0x1000
.endif
        crc     std
        pula
        iny
        deca
done:   rts
; Takes A bytes (0: 256) from Y on, and into the CRC. A silence or a spoiled byte drops
; the frame.
got:    ldab    SCDR,x
        stab    0,y
        bsr     crcstep
        beq     done
getn:   ldab    TCNT,x
        stab    SINCE,x
gwait:  brset   SCSR,x #RDRF got
        ldab    TCNT,x
        subb    SINCE,x
        bpl     gwait                   ; until 128 steps: 16.4 ms
.if CHUNKED == 0
        dec     FALLBK,x                ; a silence: one fewer before 9600 baud
        bne     main
        ldab    #0x30
        stab    BAUD,x
.endif

main:   lds     #stack_top              ; whatever was under way is forgotten
        jsr     *header
.if STREAM
        ldaa    #7                      ; every command's header, with its CRC
        bsr     getn
        crc     ldd
        bne     refuse                  ; (nak is out of a branch's reach)
  .if CHUNKED
        ldaa    *code                   ; at 9600 baud from the start: no way back
  .else
        oraa    *code                   ; A was 0 with B: now the code
        beq     nak                     ; seven $00, all a line at a wrong speed gives
        stab    FALLBK,x                ; a good frame: 256 silences more at this speed
  .endif
        cmpa    #'R'
        beq     answer
        cmpa    #PROGRAM
refuse: bne     nak
; A write: its first and last cells checked against the window before any is touched (a
; frame that would wrap past $FFFF carries out), the unlock, then the cells from the line
; into the device, each well within the byte-load time of the one before.
  .if CHUNKED
        ldd     *addr
        .byte   0x1a, 0x83              ; cpd #: the window, written in by the host
wstart: .word   0xffff
  .else
        ldy     *addr
        cpy     WSTART,x
  .endif
        bcs     nak
        ldab    *count
        decb
        clra
        addd    *addr
        bcs     nak
  .if CHUNKED
        .byte   0x1a, 0x83              ; cpd #
wend:   .word   0x0000
  .else
        cpd     *wend
  .endif
        bhi     nak
  .if CHUNKED
; The cells in chunks of up to BLOCK, the first taking what is over a multiple of BLOCK:
; the host ends a longer frame on a chunk's boundary, so that no chunk leaves a page.
; Each chunk comes into the buffer whole, then goes into the device as one page load,
; and the next comes in while the device writes: at 9600 baud a chunk's characters take
; longer than the write cycle, and the host keeps to devices for which they do. The count
; counts down to 0.
chunk:  ldab    *count
        decb
        tba
        anda    #BLOCK - 1
        inca                            ; this chunk's cells
        andb    #0x100 - BLOCK
        stab    *count                  ; those after it
        psha
        bsr     getn                    ; Y from the buffer to past the chunk
  .else
; The device takes the write after an unlock as data whenever it comes: unlock only once
; the first cell is in the SCI.
first:  brclr   SCSR,x #RDRF first
  .endif
.else
        bsr     getn                    ; back with A at 0
        ldab    *code
        cmpb    #'R'
        beq     trailer                 ; a read brings no data
.if EXTERNAL
        cmpb    #PROGRAM
        bne     nak
.else
        cmpb    #PROGRAM
        beq     data
        cmpb    #ERASE
        bne     nak
.endif
data:   ldaa    *count
        deca
        cmpa    #BLOCK - 1
        bhi     nak                     ; 0, or more than the buffer holds
        inca                            ; the data
trailer:
        adda    #2                      ; and the CRC
        bsr     getn
        crc     ldd
        bne     nak
        stab    FALLBK,x                ; a good frame: 256 silences more at this speed
        brset   *code #0x40 answer      ; "R"; the writes' codes have bit 6 clear
; A write: the frame's cells, each checked against the window before it is touched. The
; stack pointer walks the buffer (pulb), so X stays on the registers.
write:  lds     #buffer - 1
        ldy     *addr
.endif
.if EXTERNAL && (STREAM == 0)
; A device without page mode (the host writes 0 in `pages`) takes each cell as a write
; cycle of its own: the unlock, the cell, then data polling on it, cell after cell. With
; page mode the frame's cells are one page (the host keeps a frame inside one), loaded
; after one unlock, each 17 us after the one before, and polled once, on the last. The
; unlock sequence goes to addresses the host writes in (stab extended); for a device
; without software data protection, they point at the scratch cell. A keeps the count.
        dey                             ; the loop steps Y on first
        ldaa    *count
cycle:  ldab    #0xaa
        .byte   0xf7
unlock1: .word  0
        ldab    #0x55
        .byte   0xf7
unlock2: .word  0
        ldab    #0xa0
        .byte   0xf7
unlock3: .word  0
wloop:  iny
        pulb
        cpy     WSTART,x
        bcs     nak
        .byte   0x18, 0x8c              ; cpy #: the window's last cell, written in by
wend:   .word   0x0000                  ; the host
        bhi     nak
        stab    0,y
        deca
        .byte   0x26                    ; bne wloop, or on to the polling when the host
pages:  .byte   wloop - (pages + 1)     ; writes 0 here
        psha                            ; over the cell just taken from the buffer
        ldaa    TCNT,x
        adda    POLL,x
jpoll:  cmpb    0,y                     ; a cell not done in time shows afterwards
        beq     polled
        cmpa    TCNT,x
        bne     jpoll
polled: pula
        tsta
        bne     cycle
.elseif EXTERNAL
        ldd     #0xaa55                 ; the unlock sequence, at addresses the host
        .byte   0xb7                    ; writes in (staa, stab extended); for a
unlock1: .word  0                       ; device without software data protection,
        .byte   0xf7                    ; they point at the scratch cell
unlock2: .word  0
        ldaa    #0xa0
        .byte   0xb7
unlock3: .word  0
  .if CHUNKED
        pula
        tab
        ldx     *addr
        abx                             ; past the chunk's last cell
        stx     *addr                   ; the next chunk's first
cload:  dex                             ; the cells from the last, Y back to the buffer
        dey
        ldab    0,y
        stab    0,x
        deca
        bne     cload
        ldx     #0x1000
        ldab    *count
        bne     chunk
  .elseif STREAM
        ldaa    *count
        bsr     getn
        dey                             ; the last cell tells when the page is written,
        ldab    SCDR,x                  ; the last byte loaded still in the SCI
        ldaa    TCNT,x
        adda    POLL,x
jpoll:  cmpb    0,y                     ; a page not done in time shows afterwards
        beq     written
        cmpa    TCNT,x
        bne     jpoll
        bra     nak                     ; a load the line broke, or a device too slow
  .endif
; The answer to a streamed write: its header, its CRC going on from the cells' as they
; came, which tells the host what the line brought. What the cells hold, the comparison
; that reads the memory again tells. The answer to a chunked write comes at once: the
; host leaves the last load its write cycle before it reads.
written: bsr    headery
        bsr     sendy
        bra     sendcrc
.else
        ldaa    *count
        staa    LEFT,x
wloop:  pulb
        .byte   0x18, 0x8c              ; cpy #: the rest of the window, written in
config: .word   0xffff                  ; by the host: $103F when the run may write
        beq     inside                  ; CONFIG
        cpy     WSTART,x
        bcs     nak
        .byte   0x18, 0x8c              ; cpy #
wend:   .word   0x0000
        bhi     nak
inside: ldaa    *code
        staa    PPROG,x
        stab    0,y                     ; latches the cell (its value, for a program)
        inca                            ; EPGM: programming voltage on
        staa    PPROG,x
        ldd     #PULSE_LOOPS
pulse:  subd    #1
        bne     pulse
        clr     PPROG,x
        iny
        dec     LEFT,x
        bne     wloop
.endif
; The answer to the frame received (its CRC is 0 now): its code, sequence, address and
; count, the count cells from the address (after writing, for a write), the CRC.
answer:
.if STREAM == 0
        lds     #stack_top              ; the stack walked the buffer
.endif
        bsr     header
        bsr     sendy
        ldy     *addr
        ldaa    *count
        ldab    *sequence
        bpl     cells
walk:   ldab    0,y                     ; a hash: the cells into the CRC, unsent
        jsr     *crcstep
        bne     walk
        .byte   0x8c                    ; cpx #: skips the next instruction
cells:  bsr     sendy
sendcrc: crc    ldab
        bsr     putraw
        crc     ldab, 1
        .byte   0x8c                    ; cpx #: skips the next instruction
nak:    ldab    #NAK
        bsr     putraw
        jsr     *main                   ; main resets the stack: a jump in two bytes

; Sends A bytes from Y (0: 256), and into the CRC.
sendy:  ldab    0,y
        bsr     putraw
        jsr     *crcstep
        bne     sendy
        rts

; The CRC from 0 and Y, A on the header: code, sequence, address, count. An answer's CRC
; starts from the 0 its command's left, so clearing it again changes nothing.
header: clra
        clrb
        crc     std
.if STREAM
headery: ldy    #code
.else
        xgdy                            ; Y at the frame's first byte, at 0
.endif
        ldaa    #5
        rts

putraw: brclr   SCSR,x #TDRE putraw
        stab    SCDR,x
        rts

        .skip   0x100 - (. - _start)
